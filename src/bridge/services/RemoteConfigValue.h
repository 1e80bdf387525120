#pragma once

#include "bridge/core/Record.h"

#include <cstdint>
#include <string>

namespace bridge
{

/// The conversions of a remote-configuration value to the kinds the game reads; each throws
/// `DecodeError` with the reason when the value does not convert.
struct RemoteConfigValue
{
    static bool ToBool(const Json& value);
    static std::int32_t ToInt(const Json& value);
    static std::string ToText(const Json& value);
};

} // namespace bridge
