/*
 * Keeps an enumeration in the store's integer entries by casting both ways, so an enumerator's
 * number, not its name, is what is stored.
 */
#pragma once

#include "foundation/prefs/PrefsValue.h"

#include <cstdint>
#include <type_traits>

namespace foundation
{

/// An enumeration, stored as its value converted to a 32-bit integer.
template <typename T>
    requires std::is_enum_v<T>
class PrefsEnum : public PrefsValue<T>
{
public:
    PrefsEnum(engine::IPreferences& store, std::string key, T defaultValue)
        : PrefsValue<T>(store, std::move(key), defaultValue, false)
    {
    }

    void Set(T value) override { this->SetIfChanged(value); }
    void Save() override { this->Store().SetInt(this->Key(), static_cast<std::int32_t>(this->Held())); }
    T Load(T defaultValue) override
    {
        // The number is not checked against the enumerators: a stored 7 is cast as it is, even
        // where none has that value.
        return static_cast<T>(this->Store().GetInt(this->Key()).value_or(static_cast<std::int32_t>(defaultValue)));
    }
};

} // namespace foundation
