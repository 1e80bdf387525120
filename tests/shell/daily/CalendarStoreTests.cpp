/*
 * Checks the calendar's month arithmetic, its trophy thresholds and the files that keep the won
 * days, one file per month. The store reads a month through the loader from files held in memory,
 * caches it and writes it back when a day is won, so the tests put bytes in and compare the bytes
 * that come out. A file is a version byte, a four-byte little-endian count and ten bytes per day:
 * day number, version, seed and won flag. The last test runs the game statistics over the same
 * store and files.
 */
#include "engine/core/DateTime.h"
#include "foundation/io/LoadingBinary.h"
#include "game/boosters/IBoosterUsage.h"
#include "game/statistics/GameStatistics.h"
#include "shell/daily/CalendarDataLoader.h"
#include "shell/daily/CalendarDataManager.h"
#include "shell/daily/CalendarMonth.h"
#include "shell/daily/RewardTrophyType.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

namespace shell
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

TEST(CalendarMonthTest, AddMonthCarriesTheYearBothWays)
{
    struct Case
    {
        CalendarMonth from;
        int delta;
        CalendarMonth to;
    };
    // The results follow from counting months from year 0 and dividing with rounding down. 2024-1
    // is month 24288; 13 less is 24275 = 2022 * 12 + 11, so December 2022. The two huge steps
    // still fit 32 bits, and the negative one needs the rounding down: cutting towards zero would
    // give the wrong year.
    const Case cases[] = {
        {{2024, 1}, -1, {2023, 12}},
        {{2024, 12}, 1, {2025, 1}},
        {{2024, 1}, -13, {2022, 12}},
        {{2024, 1}, 24, {2026, 1}},
        {{2024, 1}, -12, {2023, 1}},
        {{2024, 12}, 12, {2025, 12}},
        {{2024, 6}, 0, {2024, 6}},
        {{2024, 1}, -24, {2022, 1}},
        {{2024, 3}, -27, {2021, 12}},
        {{2024, 1}, 2'000'000'000, {166'668'690, 9}},
        {{2024, 1}, -2'000'000'000, {-166'664'643, 5}},
    };
    for (const auto& c : cases)
    {
        const auto got = c.from.AddMonth(c.delta);
        EXPECT_EQ(got, c.to) << c.from.year << "-" << c.from.month << " + " << c.delta << " gave " << got.year << "-"
                             << got.month;
    }
}

TEST(CalendarMonthTest, CompareDecidesByYearThenMonth)
{
    const CalendarMonth march{2024, 3};
    EXPECT_EQ(march.Compare({2023, 12}), 1);
    EXPECT_EQ(march.Compare({2024, 3}), 0);
    EXPECT_EQ(march.Compare({2025, 1}), -1);
    // The day plays no part when a date is compared; 2 April counts as April 2024.
    EXPECT_EQ(march.Compare(engine::DateTime::FromParts(2024, 4, 2)), -1);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((CalendarMonth{2024, 2}.DaysInMonth()), 29);
    EXPECT_EQ((CalendarMonth{2023, 2}.DaysInMonth()), 28);
}

// Bronze starts at 10 wins and silver at 20, but gold depends on the length of the month: 28 wins
// are gold in a month of 28 days, while 29 of 30 are still silver.
TEST(TrophyLevelTest, ThresholdsAndTheWholeMonth)
{
    EXPECT_EQ(TrophyLevel(9, 30), RewardTrophyType::None);
    EXPECT_EQ(TrophyLevel(10, 30), RewardTrophyType::Bronze);
    EXPECT_EQ(TrophyLevel(19, 30), RewardTrophyType::Bronze);
    EXPECT_EQ(TrophyLevel(20, 30), RewardTrophyType::Silver);
    EXPECT_EQ(TrophyLevel(29, 30), RewardTrophyType::Silver);
    EXPECT_EQ(TrophyLevel(30, 30), RewardTrophyType::Gold);
    EXPECT_EQ(TrophyLevel(28, 28), RewardTrophyType::Gold);
}

class CalendarStoreTest : public testing::Test
{
protected:
    // at() throws for a file that was not written, where operator[] would quietly add an empty
    // one. The result refers to the stored bytes and is no copy.
    [[nodiscard]] const Bytes& File(const char* name) { return files.files.at(std::string("Games/Calendar/") + name); }

    support::MemoryFiles files;
    support::RecordingLog sink;
    engine::Log log{sink};
    foundation::LoadingBinary binary{files};
    CalendarDataLoader loader{binary, log};
    CalendarDataManager store{loader};
};

TEST_F(CalendarStoreTest, AMonthFileHoldsEveryTouchedDayInTheOrderOfFirstTouch)
{
    loader.Initialize();
    EXPECT_TRUE(files.DirectoryExists("Games/Calendar"));
    auto& march = store.GetCalendarData(2024, 3);
    // Asking for a day is enough to make its record, which is why day 2 is in the file without a
    // win. Winning day 5 afterwards does not move it from first place, and that win is what writes
    // the file.
    march.GetDay(5).seed = 77;
    march.GetDay(2);
    march.SetCompletedDay(5);
    // The month in the name has no leading zero.
    EXPECT_FALSE(files.Exists("Games/Calendar/2024-03.dat"));
    const Bytes expected{0,                              // version
                         2, 0, 0, 0,                     // two entries
                         5, 0, 0, 0, 0, 77, 0, 0, 0, 1,  // day 5: version, seed 77, won
                         2, 0, 0, 0, 0, 0,  0, 0, 0, 0}; // day 2: version, seed 0, not won
    EXPECT_EQ(File("2024-3.dat"), expected);
}

TEST_F(CalendarStoreTest, CountingTheWonDaysMakesEveryRecordAndTheNextSaveWritesThemAll)
{
    auto& month = store.GetCalendarData(2024, 1);
    EXPECT_EQ(month.GetCompletedDaysCount(31), 0);
    EXPECT_EQ(month.DayCount(), 31U);
    // The count above made 31 records in memory; this win saves them all, 1 + 4 + 31 * 10 = 315
    // bytes.
    month.SetCompletedDay(7);
    const auto& bytes = File("2024-1.dat");
    ASSERT_EQ(bytes.size(), 1 + 4 + 31 * 10U);
    EXPECT_EQ(bytes[1], 31);
    int won = 0;
    // The won flag is the last of an entry's ten bytes, after the five bytes of the head. Day 7 is
    // entry 6, so its flag is byte 5 + 60 + 9 = 74.
    for (std::size_t entry = 0; entry < 31; ++entry)
        won += bytes[5 + entry * 10 + 9];
    EXPECT_EQ(won, 1);
}

TEST_F(CalendarStoreTest, AFileReadsBackWithRepeatedDaysReplacedInPlace)
{
    // Three entries: day 9 with seed 1 and not won, day 4 with seed 2 and won, then day 9 again
    // with seed 3 and won. The later values hold for day 9.
    files.files["Games/Calendar/2024-3.dat"] =
        Bytes{0, 3, 0, 0, 0, 9, 0, 0, 0, 0, 1, 0, 0, 0, 0, 4, 0, 0,
              0, 0, 2, 0, 0, 0, 1, 9, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0xEE}; // a stray byte after the last entry is not read
    auto& month = store.GetCalendarData(2024, 3);
    EXPECT_EQ(month.GetDay(9).seed, 3);
    EXPECT_TRUE(month.GetDay(9).isCompleted);
    EXPECT_TRUE(month.GetDay(4).isCompleted);
    month.SetCompletedDay(4);
    EXPECT_EQ(File("2024-3.dat")[5], 9) << "the repeated day keeps the place of its first entry";
    // Neither the repeated day nor the stray byte counts as damage worth a warning.
    EXPECT_TRUE(sink.Lines(engine::LogLevel::Warning).empty());
}

TEST_F(CalendarStoreTest, ACutOrGarbledFileKeepsTheDaysBeforeTheDamageAndTouchesNoOtherMonth)
{
    // Days 1, 2 and 3, all won, in 5 + 3 * 10 = 35 bytes. The cut at 22 keeps the first entry,
    // which ends at byte 15, and 7 bytes of the second, so one win is left.
    const Bytes whole{0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0,
                      0, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    files.files["Games/Calendar/2024-4.dat"] = whole;
    files.files["Games/Calendar/2024-3.dat"] = Bytes(whole.begin(), whole.begin() + 22);     // cut inside the second
    // The count claims 2147483647 entries but four bytes follow, less than one entry, so the
    // reading has to end with the data and not with the count.
    files.files["Games/Calendar/2024-5.dat"] = Bytes{0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}; // an enormous count
    files.files["Games/Calendar/2024-6.dat"] = Bytes{0, 0, 0, 0, 0};                         // no entries
    files.files["Games/Calendar/2024-7.dat"] = Bytes{};
    EXPECT_EQ(store.GetCalendarData(2024, 3).GetCompletedDaysCount(31), 1);
    EXPECT_EQ(store.GetCalendarData(2024, 5).GetCompletedDaysCount(31), 0);
    EXPECT_EQ(store.GetCalendarData(2024, 6).DayCount(), 0U);
    EXPECT_EQ(store.GetCalendarData(2024, 7).DayCount(), 0U);
    EXPECT_EQ(store.GetCalendarData(2024, 4).GetCompletedDaysCount(30), 3);
    // Reading a month and counting its wins does not write to its file.
    EXPECT_EQ(files.files.at("Games/Calendar/2024-4.dat"), whole);
}

TEST_F(CalendarStoreTest, EveryHolderSharesTheOneCachedMonth)
{
    auto& first = store.GetCalendarData(2024, 3);
    // The reference is taken before the win that comes through the other overload. If the store
    // gave out copies, this day would stay unwon.
    auto& day = first.GetDay(12);
    store.GetCalendarData(engine::DateTime::FromParts(2024, 3, 30)).SetCompletedDay(12);
    EXPECT_TRUE(day.isCompleted);
    EXPECT_EQ(&store.GetCalendarData(2024, 3), &first);
}

TEST_F(CalendarStoreTest, TryGetMakesNothingForAMonthWithoutFileAndFindsOneWithAFile)
{
    EXPECT_EQ(store.TryGetCalendarData(2023, 8), nullptr);
    EXPECT_FALSE(files.Exists("Games/Calendar/2023-8.dat"));
    // A month without a file gives no value, which is different from a month with zero wins.
    EXPECT_EQ(store.CompletedDays(std::chrono::year{2023} / 8), std::nullopt);
    files.files["Games/Calendar/2023-9.dat"] = Bytes{0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    ASSERT_NE(store.TryGetCalendarData(2023, 9), nullptr);
    EXPECT_EQ(store.CompletedDays(std::chrono::year{2023} / 9), 1);
}

TEST_F(CalendarStoreTest, TheGamesWinPathMarksADayOnceAndCountsTheMonth)
{
    using namespace std::chrono;
    EXPECT_FALSE(store.IsDayCompleted(2024y / 3 / 5));
    // The returned number is the month's wins with this day included.
    EXPECT_EQ(store.SetCompletedDay(2024y / 3 / 5), 1);
    EXPECT_EQ(store.SetCompletedDay(2024y / 3 / 6), 2);
    EXPECT_TRUE(store.IsDayCompleted(2024y / 3 / 5));
    // Two days were won, but counting them for the return value made a record for each of the 31
    // days of March, and the save wrote them.
    EXPECT_EQ(File("2024-3.dat")[1], 31);
}

TEST_F(CalendarStoreTest, TheStartHookSeedsTheFirstMonthsWithoutWriting)
{
    store.Initialize();
    // The seed of each day looked at equals its day number.
    EXPECT_EQ(store.GetCalendarData(2022, 2).GetDay(28).seed, 28);
    EXPECT_EQ(store.GetCalendarData(2022, 3).GetDay(31).seed, 31);
    EXPECT_EQ(store.GetCalendarData(2022, 4).GetDay(1).seed, 1);
    EXPECT_EQ(store.GetCalendarData(2022, 4).DayCount(), 30U);
    // Seeding wins no day, and so nothing is saved.
    EXPECT_TRUE(files.files.empty());
}

} // namespace
} // namespace shell

namespace shell
{
namespace
{

// Fills the statistics' need for boosters with an event this test does not raise and a fixed
// count, leaving the calendar as the one thing that changes.
struct NoBoosters final : game::IBoosterUsage
{
    engine::Event<game::BoosterType>& OnBoosterUsed() override { return used; }
    std::int32_t StoredCount(game::BoosterType) override { return -1; }
    engine::Event<game::BoosterType> used;
};

TEST_F(CalendarStoreTest, WinningEveryDayOfAMonthCountsEachTrophyOnceAndTheRecountAgrees)
{
    using namespace std::chrono;
    support::MemoryPreferences preferences;
    support::ManualClock clock; // 28 March 2026
    NoBoosters boosters;
    game::GameStatistics statistics(preferences, boosters, store, clock);
    statistics.Initialize();
    for (unsigned day = 1; day <= 28; ++day)
    {
        const auto date = 2026y / February / std::chrono::day{day};
        // The store marks the day before the counters are updated, since the argument is worked
        // out before the call. The counters then get the new total: 10 brings bronze, 20 silver
        // and 28 gold, while totals in between, such as 11, add nothing.
        if (!store.IsDayCompleted(date)) // the win sequence's own test
            statistics.UpdateTrophiesCounters(date, store.SetCompletedDay(date));
    }
    EXPECT_EQ(statistics.BronzeTrophyCounter.Value(), 1);
    EXPECT_EQ(statistics.SilverTrophyCounter.Value(), 1);
    EXPECT_EQ(statistics.GoldTrophyCounter.Value(), 1);

    // A later first run with these files counts the same from the calendar alone.
    support::MemoryPreferences fresh;
    // A new manager starts with an empty cache and the new preferences hold no counters, so these
    // numbers can only come from the saved files.
    CalendarDataManager again(loader);
    game::GameStatistics recount(fresh, boosters, again, clock);
    recount.Initialize();
    EXPECT_EQ(recount.BronzeTrophyCounter.Value(), 1);
    EXPECT_EQ(recount.SilverTrophyCounter.Value(), 1);
    EXPECT_EQ(recount.GoldTrophyCounter.Value(), 1);
    EXPECT_FALSE(files.Exists("Games/Calendar/2026-1.dat")) << "the recount makes no month";
}

} // namespace
} // namespace shell
