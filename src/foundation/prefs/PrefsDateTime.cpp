/*
 * Converts between a date and its stored decimal text; the clock's offset is used both ways, and
 * text that fails the parse gives the caller's default.
 */
#include "foundation/prefs/PrefsDateTime.h"

#include <charconv>
#include <string>

namespace foundation
{

namespace
{
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // the last tick of the year 9999
constexpr std::int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
} // namespace

void PrefsDateTime::Save()
{
    Store().SetString(Key(), std::to_string(Held().ToBinary(_clock.UtcOffset())));
}

engine::DateTime PrefsDateTime::Load(engine::DateTime defaultValue)
{
    const auto text = Store().GetString(Key());
    const auto binary = text ? ParseBinary(*text) : std::nullopt;
    return binary ? engine::DateTime::FromBinary(*binary, _clock.UtcOffset()) : defaultValue;
}

std::optional<std::int64_t> PrefsDateTime::ParseBinary(std::string_view text)
{
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The text must be used up whole, so "12x" is refused. The mask drops the two kind bits and
    // leaves ticks that cannot be negative, so only the upper end is checked.
    if (error != std::errc() || end != text.data() + text.size() || (binary & TicksMask) > MaxTicks)
        return std::nullopt;
    return binary;
}

} // namespace foundation
