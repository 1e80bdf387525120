#pragma once

#include "foundation/prefs/PrefsValue.h"

namespace foundation
{

/// A text; every `Set` writes and raises, also of the text it holds.
class PrefsString : public PrefsValue<std::string>
{
public:
    PrefsString(engine::IPreferences& store, std::string key, std::string defaultValue)
        : PrefsValue(store, std::move(key), std::move(defaultValue), false)
    {
    }

    void Save() override { Store().SetString(Key(), Held()); }
    std::string Load(std::string defaultValue) override
    {
        return Store().GetString(Key()).value_or(std::move(defaultValue));
    }
};

} // namespace foundation
