#include "foundation/prefs/PrefsDateTime.h"

#include <charconv>
#include <string>

namespace foundation
{

namespace
{

constexpr std::int64_t TicksTo1970 = 621'355'968'000'000'000;
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // the last tick of the year 9999
constexpr std::int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t UtcKind = std::uint64_t{1} << 62;

} // namespace

void PrefsDateTime::Save()
{
    Store().SetString(Key(), std::to_string(ToBinary(Held())));
}

PrefsDateTime::TimePoint PrefsDateTime::Load(TimePoint defaultValue)
{
    const auto text = Store().GetString(Key());
    if (!text)
        return defaultValue;
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), binary);
    if (error != std::errc() || end != text->data() + text->size())
        return defaultValue;
    return FromBinary(binary).value_or(defaultValue);
}

std::int64_t PrefsDateTime::ToBinary(TimePoint moment)
{
    const auto ticks = moment.time_since_epoch().count() + TicksTo1970;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | UtcKind);
}

std::optional<PrefsDateTime::TimePoint> PrefsDateTime::FromBinary(std::int64_t binary)
{
    const auto ticks = binary & TicksMask;
    if (ticks > MaxTicks)
        return std::nullopt;
    return TimePoint(Ticks(ticks - TicksTo1970));
}

} // namespace foundation
