/*
 * Tells the time from a start and the seconds counted in `_elapsed`, works out zone offsets
 * through the C library, and draws seeds from a counter, so equal starting seeds give equal
 * sequences.
 */
#include "app/DriverClock.h"

#include <cmath>
#include <ctime>

namespace app
{

engine::DateTime DriverClock::UtcNow() const
{
    // Rounding the whole sum keeps errors from piling up: 1/60 s is 166,667 ticks.
    return _start + engine::DateTime::Ticks(std::llround(_elapsed * 1e7));
}

std::chrono::minutes DriverClock::UtcOffset() const
{
    return _zoned ? ZoneOffsetAt(UtcNow()) : std::chrono::minutes{};
}

std::chrono::minutes DriverClock::ZoneOffsetAt(engine::DateTime utc)
{
    const auto seconds = std::chrono::floor<std::chrono::seconds>(utc.ToSysTime());
    const std::time_t moment = seconds.time_since_epoch().count();
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

engine::DateTime DriverClock::ZoneLocalToUtc(engine::DateTime local)
{
    const auto asUtc = local.WithKind(engine::DateTimeKind::Utc);
    const auto before = ZoneOffsetAt(asUtc - std::chrono::hours(24));
    const auto after = ZoneOffsetAt(asUtc + std::chrono::hours(24));
    // The larger offset first: of the two moments that a change back shows the same time at, the earlier.
    for (const auto offset : {std::max(before, after), std::min(before, after)})
        if (ZoneOffsetAt(asUtc - offset) == offset)
            return asUtc - offset;
    // Neither offset fits a time that the clocks skip. If 02:30 is skipped as the offset goes from
    // 60 to 120 minutes, the earlier offset gives 01:30 UTC, which reads 03:30 local.
    return asUtc - before;
}

std::uint64_t DriverClock::RandomSeed()
{
    // splitmix64: well spread seeds from a counter
    std::uint64_t z = (_seed += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace app
