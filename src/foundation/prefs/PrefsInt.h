#pragma once

#include "foundation/prefs/PrefsValue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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
    /// Stops at the ends of the integer's range: a count read from a hand-edited file or a remote amount would
    /// otherwise overflow.
    void Increment(std::int32_t amount) { Set(Clamped(std::int64_t{Value()} + amount)); }
    void Decrement(std::int32_t amount) { Set(Clamped(std::int64_t{Value()} - amount)); }

    void Save() override { Store().SetInt(Key(), Held()); }
    std::int32_t Load(std::int32_t defaultValue) override { return Store().GetInt(Key()).value_or(defaultValue); }

private:
    static std::int32_t Clamped(std::int64_t value)
    {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
};

} // namespace foundation
