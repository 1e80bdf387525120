/*
 * Answers each request from the C++ and C library clocks at the moment it is asked, keeping
 * nothing but the random device.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace platform::desktop
{

double SystemClock::Monotonic() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

engine::DateTime SystemClock::UtcNow() const
{
    const auto now = std::chrono::time_point_cast<engine::DateTime::Ticks>(std::chrono::system_clock::now());
    return engine::DateTime::FromSysTime(now, engine::DateTimeKind::Utc);
}

std::chrono::minutes SystemClock::UtcOffset() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset already includes daylight saving and is negative west of Greenwich: 7200 seconds
    // become 120 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

std::uint64_t SystemClock::RandomSeed()
{
    // Widened before the shift, since shifting 32 bits by 32 is undefined.
    return (static_cast<std::uint64_t>(_random()) << 32) ^ _random();
}

} // namespace platform::desktop
