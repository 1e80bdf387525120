#pragma once

#include "foundation/prefs/PrefsBool.h"

namespace foundation
{

/// The player's music, sound and vibration switches; the settings own them.
class ISettingsSwitches
{
public:
    virtual ~ISettingsSwitches() = default;
    virtual PrefsBool& Music() = 0;
    virtual PrefsBool& Sound() = 0;
    virtual PrefsBool& Vibration() = 0;
};

} // namespace foundation
