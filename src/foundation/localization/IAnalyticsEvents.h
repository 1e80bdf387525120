#pragma once

#include <map>
#include <string>
#include <string_view>

namespace foundation
{

/// The analytics events that the foundation sends; the bridge implements it.
class IAnalyticsEvents
{
public:
    /// Flags of the default parameters that the receiving side adds to an event.
    static constexpr int SourceParameter = 1;

    virtual ~IAnalyticsEvents() = default;
    virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& parameters,
                           int defaultParameters) = 0;
};

} // namespace foundation
