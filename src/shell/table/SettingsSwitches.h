#pragma once

#include "foundation/audio/ISettingsSwitches.h"
#include "foundation/prefs/PrefsBool.h"

namespace shell
{

/// The player's music, sound and vibration switches, kept in the preferences: music starts off, the others on.
class SettingsSwitches final : public foundation::ISettingsSwitches
{
public:
    explicit SettingsSwitches(engine::IPreferences& preferences)
        : _music(preferences, "music_settings", false),
          _sound(preferences, "sound_settings", true),
          _vibration(preferences, "vibration_settings", true)
    {
    }

    foundation::PrefsBool& Music() override { return _music; }
    foundation::PrefsBool& Sound() override { return _sound; }
    foundation::PrefsBool& Vibration() override { return _vibration; }

private:
    foundation::PrefsBool _music;
    foundation::PrefsBool _sound;
    foundation::PrefsBool _vibration;
};

} // namespace shell
