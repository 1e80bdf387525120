/*
 * Checks that the driver's clock converts between local time and UTC by the zone's own rules,
 * around the two clock changes of 2026 in Berlin. The fixture changes TZ for the whole process, so
 * these tests must not share it with threads that read local time.
 */
#include "app/DriverClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace app
{
namespace
{

using engine::DateTime;
using engine::DateTimeKind;

/// The process's time zone for one test, put back afterwards.
class BerlinTime : public ::testing::Test
{
public:
    BerlinTime()
    {
        // Copied into a string because a later setenv may invalidate getenv's pointer. An empty
        // optional means TZ was not set and is to be unset again.
        if (const char* zone = std::getenv("TZ"))
            _before = zone;
        setenv("TZ", "Europe/Berlin", 1);
        // Makes the C library take up the new TZ value.
        tzset();
    }
    ~BerlinTime() override
    {
        if (_before)
            setenv("TZ", _before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    BerlinTime(const BerlinTime&) = delete;
    BerlinTime& operator=(const BerlinTime&) = delete;

protected:
    static DateTime At(int month, unsigned day, int hour, int minute)
    {
        return DateTime::FromParts(2026, static_cast<unsigned>(month), day, hour, minute, 0, DateTimeKind::Utc);
    }
    static std::string Text(DateTime time) { return time.Format("yyyy-MM-dd HH:mm"); }

private:
    std::optional<std::string> _before;
};

TEST_F(BerlinTime, ALocalStartTimeReadsAsTheMomentTheZonesClocksShowIt)
{
    struct Case
    {
        const char* what;
        DateTime local;
        const char* utc;
    };
    // The skipped 02:30 is read with the winter offset of one hour, giving 01:30 UTC. The doubled
    // 02:30 takes the summer offset of two hours, giving 00:30.
    const Case cases[] = {
        {"winter", At(3, 28, 9, 0), "2026-03-28 08:00"},
        {"summer", At(3, 29, 9, 0), "2026-03-29 07:00"},
        {"just before the change forward", At(3, 29, 1, 59), "2026-03-29 00:59"},
        {"an hour the change forward skips", At(3, 29, 2, 30), "2026-03-29 01:30"},
        {"an hour the change back shows twice: its first time", At(10, 25, 2, 30), "2026-10-25 00:30"},
        {"after the change back", At(10, 25, 3, 0), "2026-10-25 02:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(DriverClock::ZoneLocalToUtc(c.local)), c.utc) << c.what;
}

TEST_F(BerlinTime, AZonedClocksLocalTimeFollowsTheChangesAsItTurns)
{
    // 01:59 is 00:59 UTC, and 120 seconds later it is 01:01 UTC, just past the change, so the
    // clock shows 03:01.
    DriverClock spring(DriverClock::ZoneLocalToUtc(At(3, 29, 1, 59)), DriverClock::FirstSeed, true);
    spring.Advance(120);
    EXPECT_EQ(Text(spring.LocalNow()), "2026-03-29 03:01");
    DriverClock autumn(DriverClock::ZoneLocalToUtc(At(10, 25, 2, 59)), DriverClock::FirstSeed, true);
    autumn.Advance(120);
    EXPECT_EQ(Text(autumn.LocalNow()), "2026-10-25 02:01") << "the hour from two to three comes again";
    EXPECT_EQ(autumn.UtcOffset(), std::chrono::minutes(60));

    const DriverClock plain(At(3, 29, 1, 59));
    EXPECT_EQ(Text(plain.LocalNow()), "2026-03-29 01:59") << "unzoned, local time is UTC whatever TZ says";
}

} // namespace
} // namespace app
