#pragma once

#include "foundation/prefs/PrefsValue.h"

namespace foundation
{

/// A switch, stored as the integer 1 or 0; any other stored integer reads as false.
class PrefsBool : public PrefsValue<bool>
{
public:
    PrefsBool(engine::IPreferences& store, std::string key, bool defaultValue, bool autoSave = false)
        : PrefsValue(store, std::move(key), defaultValue, autoSave)
    {
    }

    void Set(bool value) override { SetIfChanged(value); }
    void Save() override { Store().SetInt(Key(), Held() ? 1 : 0); }
    bool Load(bool defaultValue) override
    {
        const auto stored = Store().GetInt(Key());
        return stored ? *stored == 1 : defaultValue;
    }
};

} // namespace foundation
