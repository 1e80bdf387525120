#pragma once

#include <string_view>

namespace foundation
{

/// Typed reads of the remote configuration with the caller's default; the bridge implements it.
class IRemoteValues
{
public:
    virtual ~IRemoteValues() = default;
    [[nodiscard]] virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
};

} // namespace foundation
