#pragma once

#include "game/model/AnalyticsParameters.h"

#include <cstdint>
#include <string_view>

namespace game
{

/// The analytics receiver of the game's events; the bridge's analytics service implements it.
class IGameAnalytics
{
public:
    /// Flags of the default parameters that the receiving side adds to an event.
    enum DefaultParameters : std::uint32_t
    {
        NoDefaults = 0,
        Source = 1,
        SessionNumber = 128,
    };

    virtual ~IGameAnalytics() = default;
    virtual void ScreenOpened(std::string_view screen, const AnalyticsParameters& parameters,
                              std::uint32_t defaultParameters) = 0;
    virtual void PopupOpened(std::string_view popup, const AnalyticsParameters& parameters,
                             std::uint32_t defaultParameters) = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsParameters& parameters,
                           std::uint32_t defaultParameters) = 0;
};

} // namespace game
