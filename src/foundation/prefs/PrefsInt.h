#pragma once

#include "foundation/prefs/PrefsValue.h"

#include <cstdint>

namespace foundation
{

/// A counter or number, stored as an integer.
class PrefsInt : public PrefsValue<std::int32_t>
{
public:
    PrefsInt(engine::IPreferences& store, std::string key, std::int32_t defaultValue)
        : PrefsValue(store, std::move(key), defaultValue, false)
    {
    }

    void Set(std::int32_t value) override { SetIfChanged(value); }
    void Increment(std::int32_t amount) { Set(Value() + amount); }
    void Decrement(std::int32_t amount) { Set(Value() - amount); }

    void Save() override { Store().SetInt(Key(), Held()); }
    std::int32_t Load(std::int32_t defaultValue) override { return Store().GetInt(Key()).value_or(defaultValue); }
};

} // namespace foundation
