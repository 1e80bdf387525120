/*
 * Checks the three date converters in both directions: a moment is written and compared with fixed
 * text, then text is read back into an optional that is empty when the pattern does not match
 * exactly.
 */
#include "bridge/network/Iso8601DateTimeFormatConverter.h"
#include "bridge/network/Iso8601FormatConverter.h"
#include "bridge/network/YyyyMMddFormatConverter.h"

#include <gtest/gtest.h>

namespace bridge::test
{

namespace
{

using namespace std::chrono;

// The clock fields are local time and offset is in minutes east of UTC, so -(4 * 60 + 30) = -270
// stands for -04:30.
DateTimeOffset At(int y, unsigned mo, unsigned d, int h, int mi, int s, int offset = 0)
{
    return {local_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s), minutes(offset)};
}

} // namespace

TEST(DateFormat, EachPatternWritesAndReadsItsOwnForm)
{
    const auto moment = At(2026, 3, 7, 9, 5, 2, -(4 * 60 + 30));
    EXPECT_EQ(Iso8601DateTimeFormatConverter().Write(moment), "2026-03-07T09:05:02");
    EXPECT_EQ(Iso8601FormatConverter().Write(moment), "2026-03-07T09:05:02-04:30");
    EXPECT_EQ(Iso8601FormatConverter().Write(At(2026, 3, 7, 0, 0, 0)), "2026-03-07T00:00:00+00:00");
    EXPECT_EQ(YyyyMMddFormatConverter().Write(moment), "2026-03-07");

    EXPECT_EQ(Iso8601FormatConverter().Read("2026-03-07T09:05:02-04:30"), moment);
    // This pattern carries no offset, so one of zero is assumed on reading, and the -04:30 of the
    // moment written above is lost.
    EXPECT_EQ(Iso8601DateTimeFormatConverter().Read("2026-03-07T09:05:02"), At(2026, 3, 7, 9, 5, 2));
    EXPECT_EQ(YyyyMMddFormatConverter().Read("2024-02-29"), At(2024, 2, 29, 0, 0, 0));
}

TEST(DateFormat, TextOffThePatternReadsAsNothing)
{
    const Iso8601FormatConverter converter;
    // Each text breaks the pattern or a range, such as a trailing space, February 30, hour 24 or
    // an offset of 15 hours. Nothing is trimmed or rolled over to the next day.
    for (const auto* text : {"", "2026-03-07T09:05:02", "2026-03-07T09:05:02+01:00 ", "2026-03-07 09:05:02+01:00",
                             "2026-3-07T09:05:02+01:00", "2026-02-30T09:05:02+01:00", "2026-03-07T24:00:00+01:00",
                             "2026-03-07T09:60:02+01:00", "2026-03-07T09:05:02+0100", "2026-03-07T09:05:02+15:00",
                             "2026-03-07T09:05:02+01:60", "2026-03-07T09:05:0x+01:00"})
        EXPECT_FALSE(converter.Read(text)) << text;
    EXPECT_FALSE(YyyyMMddFormatConverter().Read("2025-02-29"));
}

} // namespace bridge::test
