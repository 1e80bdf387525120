/*
 * Checks the counters, records and trophies of the statistics against in-memory preferences, a
 * fake booster event, a fake calendar and a manual clock. The fixture owns these fakes and builds
 * the statistics over them, so a test sets up the calendar first, calls Make, then feeds games or
 * events in and reads counters or stored keys. As the preferences outlive the statistics object, a
 * second Make acts like the next start of the game.
 */
#include "game/statistics/GameStatistics.h"

#include "game/boosters/IBoosterUsage.h"
#include "game/model/GameInfo.h"
#include "game/statistics/ICalendarWins.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <map>

namespace game
{
namespace
{

using namespace std::chrono;

// Raising `used` stands for a booster being used; the statistics have to listen to the event this
// class hands out.
struct Boosters final : IBoosterUsage
{
    engine::Event<BoosterType>& OnBoosterUsed() override { return used; }
    std::int32_t StoredCount(BoosterType) override { return -1; }
    engine::Event<BoosterType> used;
};

struct Calendar final : ICalendarWins
{
    year_month FirstAvailableMonth() const override { return 2026y / January; }
    std::optional<int> CompletedDays(year_month month) override
    {
        // A month without an entry gives no value rather than 0, so a missing month stays distinct
        // from one with no wins.
        const auto found = won.find(month);
        return found == won.end() ? std::nullopt : std::optional(found->second);
    }
    std::map<year_month, int> won;
};

class GameStatisticsTest : public testing::Test
{
protected:
    GameStatistics& Make()
    {
        // `emplace` destroys an earlier object before it builds the new one, yet the preferences
        // stay, so whatever was stored carries over. Initialize must follow, as the tests expect a
        // ready object.
        statistics.emplace(preferences, boosters, calendar, clock); // the clock stands in March 2026
        statistics->Initialize();
        return *statistics;
    }

    support::MemoryPreferences preferences;
    Boosters boosters;
    Calendar calendar;
    support::ManualClock clock;
    // Declared last so that it is destroyed first, while the services it was given still exist.
    std::optional<GameStatistics> statistics;
};

TEST_F(GameStatisticsTest, StartsCountBySourceButNotForAContinueOrTheTutorial)
{
    auto& stats = Make();
    GameInfo winning(GameMode::Classic, GameSource::winning, 5, "");
    stats.IncrementDealsStartedCounter(winning);
    // A restart counts as another start of the same deal, which is why the winning counter ends at
    // 2.
    winning.gameStartType = GameStartType::Restart;
    stats.IncrementDealsStartedCounter(winning);
    GameInfo daily(GameMode::Classic, GameSource::daily, 20260301, "");
    // The continued daily deal adds to neither its own counter nor the total; with the tutorial
    // left out too, the total stays at the two winning starts.
    daily.gameStartType = GameStartType::Continue;
    stats.IncrementDealsStartedCounter(daily);
    stats.IncrementDealsStartedCounter(GameInfo(GameMode::Classic, GameSource::tutorial, -1, ""));
    EXPECT_EQ(stats.DealsWinningStartedCounter.Value(), 2);
    EXPECT_EQ(stats.DealsChallengeStartedCounter.Value(), 0);
    EXPECT_EQ(stats.DealsStartedCounter.Value(), 2);
}

TEST_F(GameStatisticsTest, CompletionsCountBySource)
{
    auto& stats = Make();
    stats.IncrementDealsCompletedCounter(GameInfo(GameMode::Classic, GameSource::daily, 1, ""));
    stats.IncrementDealsCompletedCounter(GameInfo(GameMode::Classic, GameSource::predefined, 2, "1h"));
    stats.IncrementDealsCompletedCounter(GameInfo(GameMode::Classic, GameSource::tutorial, -1, ""));
    EXPECT_EQ(stats.DealsChallengeCompletedCounter.Value(), 1);
    EXPECT_EQ(stats.DealsPredefinedCompletedCounter.Value(), 1);
    // One daily and one predefined deal make 2; the tutorial adds nothing. The total is also read
    // back by its key, which has to stay the same for stored progress to be found again.
    EXPECT_EQ(stats.DealsCompleted(), 2);
    EXPECT_EQ(preferences.GetInt("deals_completed_counter"), 2);
}

TEST_F(GameStatisticsTest, UsedBoostersAreCountedThroughTheirEvent)
{
    auto& stats = Make();
    // Raised after Make, since an event raised before the statistics exist would have no listener
    // to count it. The Back booster is counted as an undo.
    boosters.used.Raise(BoosterType::Hint);
    boosters.used.Raise(BoosterType::Back);
    boosters.used.Raise(BoosterType::Back);
    EXPECT_EQ(stats.HintsUsedCounter.Value(), 1);
    EXPECT_EQ(stats.UndoUsedCounter.Value(), 2);
}

TEST_F(GameStatisticsTest, TheFirstWinSetsBothRecordsAndAnEqualTimeIsNoRecord)
{
    auto& stats = Make();
    GameInfo first(GameMode::Classic, GameSource::random, 1, "");
    first.time = 500; // longer and lower than any default could beat
    first.score = 0;
    // With nothing stored there is no record to beat, so even a score of 0 counts as one. The
    // second win then ties the time, 500 against 500, and beats the score, 10 against 0.
    const auto firstRecords = stats.CheckNewRecords(first);
    EXPECT_TRUE(firstRecords.bestTime && firstRecords.bestScore);
    GameInfo second(GameMode::Classic, GameSource::random, 2, "");
    second.time = 500;
    second.score = 10;
    const auto secondRecords = stats.CheckNewRecords(second);
    EXPECT_FALSE(secondRecords.bestTime);
    EXPECT_TRUE(secondRecords.bestScore);
    EXPECT_EQ(preferences.GetInt("stats_best_time"), 500);
    EXPECT_EQ(preferences.GetInt("stats_best_score"), 10);
}

TEST_F(GameStatisticsTest, TheTutorialSetsNoRecord)
{
    auto& stats = Make();
    const auto records = stats.CheckNewRecords(GameInfo(GameMode::Classic, GameSource::tutorial, -1, ""));
    EXPECT_FALSE(records.bestTime || records.bestScore);
    // Not storing a value matters as well: a stored tutorial time would take away the first real
    // win's record.
    EXPECT_FALSE(preferences.HasKey("stats_best_time"));
}

TEST_F(GameStatisticsTest, EachTrophyCountsWhenItsThresholdIsReachedExactly)
{
    auto& stats = Make();
    const auto april = 2026y / April / 1d; // 30 days
    // Bronze is due at 10 wins, silver at 20 and gold at all 30 days. The neighbours 11 and 21 are
    // in the list because a comparison by "at least" would count those trophies again on each
    // later win.
    for (const int won : {9, 10, 11, 19, 20, 21, 29, 30})
        stats.UpdateTrophiesCounters(april, won);
    EXPECT_EQ(stats.BronzeTrophyCounter.Value(), 1);
    EXPECT_EQ(stats.SilverTrophyCounter.Value(), 1);
    EXPECT_EQ(stats.GoldTrophyCounter.Value(), 1);
}

TEST_F(GameStatisticsTest, TheFirstRunCountsTheCalendarOnceUpToTheCurrentMonth)
{
    // The first count takes each month by what it has reached: January's 31 earns all three
    // trophies, February's 12 bronze, and March's 20 bronze and silver. April lies after the
    // clock's month and is left out, which gives 1 gold, 2 silver and 3 bronze.
    calendar.won = {{2026y / January, 31}, {2026y / February, 12}, {2026y / March, 20}, {2026y / April, 30}};
    auto& stats = Make();
    EXPECT_EQ(stats.GoldTrophyCounter.Value(), 1);   // January, fully won
    EXPECT_EQ(stats.SilverTrophyCounter.Value(), 2); // January, March; April is still to come
    EXPECT_EQ(stats.BronzeTrophyCounter.Value(), 3);
    EXPECT_TRUE(stats.TrophyCountsCalculated.Value());

    // With 29 wins February would now earn silver and a recount would give 3. The count stays at 2
    // because the stored flag keeps the next start from counting the calendar again.
    calendar.won[2026y / February] = 29;
    statistics.reset();
    auto& again = Make();
    EXPECT_EQ(again.SilverTrophyCounter.Value(), 2);
}

} // namespace
} // namespace game
