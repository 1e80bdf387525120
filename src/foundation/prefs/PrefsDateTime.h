#pragma once

#include "foundation/prefs/PrefsValue.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace foundation
{

/// A moment, stored as the decimal text of its 64-bit binary form: bits 0 to 61 count 100-nanosecond ticks
/// since 0001-01-01 00:00 UTC, bits 62 and 63 name the kind (0 unspecified, 1 UTC, 2 local). A local
/// moment is stored by its UTC ticks, so every kind reads back as the same moment; this kind writes UTC.
/// Every `Set` writes and raises. A text that is not such a number reads as the default.
class PrefsDateTime
    : public PrefsValue<std::chrono::time_point<std::chrono::system_clock,
                                                std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>>
{
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

    PrefsDateTime(engine::IPreferences& store, std::string key, TimePoint defaultValue)
        : PrefsValue(store, std::move(key), defaultValue, false)
    {
    }

    void Save() override;
    TimePoint Load(TimePoint defaultValue) override;

    [[nodiscard]] static std::int64_t ToBinary(TimePoint moment);
    /// Nothing when the ticks lie outside the years 1 to 9999.
    [[nodiscard]] static std::optional<TimePoint> FromBinary(std::int64_t binary);
};

} // namespace foundation
