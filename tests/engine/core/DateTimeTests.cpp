/*
 * Pins down DateTime against dates and offsets worked out by hand: formatting, strict parsing,
 * calendar arithmetic, the 64-bit stored form and system time. Time zone offsets are passed in as
 * arguments, so the results do not depend on the machine's own zone.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

namespace
{

using engine::DateTime;
using engine::DateTimeKind;
using namespace std::chrono_literals;

TEST(DateTime, FormatsThePatternsInUse)
{
    const auto local = DateTime::FromParts(2026, 3, 8, 17, 5, 9, DateTimeKind::Local) + 42ms;
    struct Case
    {
        const char* pattern;
        const char* text;
    };
    // T is copied through quoted or not. zzz turns the offset of -330 minutes into -05:30, as 330
    // = 5 * 60 + 30.
    const Case cases[] = {
        {"yyyy-MM-dd", "2026-03-08"},
        {"yyyy-MM-ddTHH:mm:ss", "2026-03-08T17:05:09"},
        {"yyyy-MM-dd'T'HH:mm:ss.fff", "2026-03-08T17:05:09.042"},
        {"yyyy-MM-dd'T'HH:mm:sszzz", "2026-03-08T17:05:09-05:30"},
        {"{0}-{1}", "{0}-{1}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(local.Format(c.pattern, -330min), c.text) << c.pattern;
    // 17:05 at -05:30 is 22:35 UTC; for a UTC value Format ignores the offset it is given and
    // prints +00:00.
    EXPECT_EQ(local.ToUtc(-330min).Format("HH:mmzzz", -330min), "22:35+00:00");
}

TEST(DateTime, ParsesExactlyThePatternAndRefusesTheRest)
{
    const auto date = DateTime::Parse("2026-02-28", "yyyy-MM-dd");
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, DateTime::FromParts(2026, 2, 28));
    const auto stamped = DateTime::Parse("2026-03-08T17:05:09+01:00", "yyyy-MM-dd'T'HH:mm:sszzz");
    ASSERT_TRUE(stamped);
    EXPECT_EQ(stamped->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*stamped, DateTime::FromParts(2026, 3, 8, 16, 5, 9));
    // Refused in turn: 29 February outside a leap year, month 13, a one-digit month, trailing
    // text, other separators, empty text and a sign in a digit's place.
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-1-01", "2026-01-01x", "2026/01/01", "", "+026-01-01"})
        EXPECT_FALSE(DateTime::Parse(bad, "yyyy-MM-dd")) << bad;
    EXPECT_FALSE(DateTime::Parse("2026-01-01T24:00:00", "yyyy-MM-ddTHH:mm:ss"));
}

TEST(DateTime, CalendarArithmetic)
{
    const auto day = DateTime::FromParts(2024, 1, 31, 17, 35);
    // The day is cut to the last of the target month: 31 January plus one month is 29 February
    // 2024.
    EXPECT_EQ(day.AddMonths(1), DateTime::FromParts(2024, 2, 29, 17, 35));
    EXPECT_EQ(day.AddMonths(-2), DateTime::FromParts(2023, 11, 30, 17, 35));
    EXPECT_EQ(day.AddDays(1).DateOnly(), DateTime::FromParts(2024, 2, 1));
    EXPECT_EQ(day.DayOfWeek(), std::chrono::Wednesday);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29U);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 2), 28U);
    EXPECT_EQ(day - day.DateOnly(), 17h + 35min);
    EXPECT_EQ(day.Hour(), 17);
    EXPECT_EQ(day.Minute(), 35);
}

TEST(DateTime, TheBinaryFormKeepsTicksAndKindAndRereadsLocalTimeInTheCurrentOffset)
{
    const auto utc = DateTime::FromParts(2026, 3, 28, 9, 0, 0, DateTimeKind::Utc) + DateTime::Ticks{1234567};
    const auto readBack = DateTime::FromBinary(utc.ToBinary(0min), 0min);
    EXPECT_EQ(readBack, utc);
    EXPECT_EQ(readBack.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime().ToBinary(0min), 0);
    // The kind takes the bits above the ticks: UTC leaves 01 in the top two.
    EXPECT_EQ(utc.ToBinary(0min) >> 62, 1);

    const auto local = DateTime::FromParts(2026, 3, 28, 23, 30, 0, DateTimeKind::Local);
    const auto stored = local.ToBinary(120min); // stored as 21:30 UTC
    EXPECT_LT(stored, 0) << "the local kind sets the top bit";
    // 21:30 UTC read at +03:00 is 00:30 the next day: the instant is kept, not the clock reading.
    const auto movedEast = DateTime::FromBinary(stored, 180min);
    EXPECT_EQ(movedEast.Kind(), DateTimeKind::Local);
    EXPECT_EQ(movedEast, DateTime::FromParts(2026, 3, 29, 0, 30));
}

TEST(DateTime, SystemTimeRoundTrip)
{
    const auto epoch = DateTime::FromSysTime(std::chrono::sys_days(std::chrono::year{1970} / 1 / 1));
    // From 1 January of year 1 to 1970 there are 719162 days, at 864000000000 ticks of 100 ns a
    // day.
    EXPECT_EQ(epoch.SinceEpoch().count(), 621355968000000000);
    EXPECT_EQ(DateTime::FromSysTime(epoch.ToSysTime()), epoch);
}

} // namespace
