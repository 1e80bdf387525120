#pragma once

#include "engine/core/DateTime.h"
#include "engine/services/IClock.h"
#include "foundation/prefs/PrefsValue.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace foundation
{

/// A date and time, stored as the decimal text of its 64-bit binary form: ticks in bits 0 to 61, the kind in
/// bits 62 and 63; a local value is stored by its UTC ticks and comes back in local time with the offset in
/// force when it is read. Every `Set` writes and raises. A text that is not such a number, or whose ticks lie
/// outside the years 1 to 9999, reads as the default.
class PrefsDateTime : public PrefsValue<engine::DateTime>
{
public:
    PrefsDateTime(engine::IPreferences& store, const engine::IClock& clock, std::string key,
                  engine::DateTime defaultValue)
        : PrefsValue(store, std::move(key), defaultValue, false), _clock(clock)
    {
    }

    void Save() override;
    engine::DateTime Load(engine::DateTime defaultValue) override;

    /// The binary form of a stored text; nothing for anything else.
    [[nodiscard]] static std::optional<std::int64_t> ParseBinary(std::string_view text);

private:
    const engine::IClock& _clock;
};

} // namespace foundation
