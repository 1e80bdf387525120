/*
 * Counts deals, boosters and trophies and keeps the best time and score, all stored through the
 * preferences. Deal counts go to a pair of counters chosen by the game's source and to the totals.
 * Booster counts arrive by a subscription that `Initialize` makes, so nothing is counted from that
 * event before it runs. Trophies grow one by one with daily wins, after a single count over the
 * whole calendar has set their starting values.
 */
#include "game/statistics/GameStatistics.h"

#include "engine/core/DateTime.h"
#include "engine/services/IClock.h"
#include "game/boosters/IBoosterUsage.h"
#include "game/model/GameInfo.h"
#include "game/statistics/ICalendarWins.h"

namespace game
{

namespace
{

constexpr int bronzeDays = 10;
constexpr int silverDays = 20;

// The year matters because February has 28 or 29 days, which moves the gold threshold.
int DaysIn(std::chrono::year_month month)
{
    return static_cast<int>(
        engine::DateTime::DaysInMonth(static_cast<int>(month.year()), static_cast<unsigned>(month.month())));
}

} // namespace

// Each string is the key the value is stored under; renaming one would leave the player's stored
// value behind.
GameStatistics::GameStatistics(engine::IPreferences& preferences, IBoosterUsage& boosters, ICalendarWins& calendar,
                               const engine::IClock& clock)
    : TutorialShowed(preferences, "tutorial_completed", false),
      BestTime(preferences, "stats_best_time", 0),
      BestScore(preferences, "stats_best_score", 0),
      DealsStartedCounter(preferences, "deals_started_counter", 0),
      DealsCompletedCounter(preferences, "deals_completed_counter", 0),
      DealsRandomStartedCounter(preferences, "deals_random_started_counter", 0),
      DealsRandomCompletedCounter(preferences, "deals_random_completed_counter", 0),
      DealsWinningStartedCounter(preferences, "deals_winning_started_counter", 0),
      DealsWinningCompletedCounter(preferences, "deals_winning_completed_counter", 0),
      DealsPredefinedStartedCounter(preferences, "deals_predefined_started_counter", 0),
      DealsPredefinedCompletedCounter(preferences, "deals_predefined_completed_counter", 0),
      DealsChallengeStartedCounter(preferences, "deals_challenge_started_counter", 0),
      DealsChallengeCompletedCounter(preferences, "deals_challenge_completed_counter", 0),
      HintsUsedCounter(preferences, "hints_used_counter", 0),
      UndoUsedCounter(preferences, "undo_used_counter", 0),
      BronzeTrophyCounter(preferences, "bronze_trophy_counter", 0),
      SilverTrophyCounter(preferences, "silver_trophy_counter", 0),
      GoldTrophyCounter(preferences, "gold_trophy_counter", 0),
      TrophyCountsCalculated(preferences, "trophy_counts_calculated", false),
      CustomizationAcquireCounter(preferences, "customization_acquired_counter", 0),
      _boosters(boosters),
      _calendar(calendar),
      _clock(clock)
{
}

void GameStatistics::Initialize()
{
    // Subscribing comes before the early return, since it is needed in each run while the calendar
    // count is done once.
    _boosterUsed = _boosters.OnBoosterUsed().Subscribe([this](BoosterType type) { UpBoosterUsedCounter(type); });
    if (TrophyCountsCalculated.Value())
        return;
    InitializeTrophiesCounters();
    // Set last, so a count that was cut short is made again. Repeating it adds nothing twice,
    // because the counters are replaced.
    TrophyCountsCalculated.Set(true);
}

GameStatistics::SourceCounters GameStatistics::CountersOf(const GameInfo& gameInfo)
{
    switch (gameInfo.gameSource)
    {
    case GameSource::random: return {&DealsRandomStartedCounter, &DealsRandomCompletedCounter};
    case GameSource::winning: return {&DealsWinningStartedCounter, &DealsWinningCompletedCounter};
    case GameSource::predefined: return {&DealsPredefinedStartedCounter, &DealsPredefinedCompletedCounter};
    case GameSource::daily: return {&DealsChallengeStartedCounter, &DealsChallengeCompletedCounter};
    // Null pointers tell the callers to leave the totals alone too.
    default: return {};
    }
}

void GameStatistics::IncrementDealsStartedCounter(const GameInfo& gameInfo)
{
    const auto counters = CountersOf(gameInfo);
    // A continued deal was already begun earlier and must not count as a second start.
    if (gameInfo.gameStartType == GameStartType::Continue || counters.started == nullptr)
        return;
    counters.started->Increment(1);
    DealsStartedCounter.Increment(1);
}

void GameStatistics::IncrementDealsCompletedCounter(const GameInfo& gameInfo)
{
    // The start type is not looked at here, so a continued deal counts when it is won.
    const auto counters = CountersOf(gameInfo);
    if (counters.completed == nullptr)
        return;
    counters.completed->Increment(1);
    DealsCompletedCounter.Increment(1);
}

void GameStatistics::UpBoosterUsedCounter(BoosterType boosterType)
{
    if (boosterType == BoosterType::Hint)
        HintsUsedCounter.Increment(1);
    else if (boosterType == BoosterType::Back)
        UndoUsedCounter.Increment(1);
}

void GameStatistics::UpdateTrophiesCounters(std::chrono::year_month_day dailyDate, int completedDays)
{
    const auto days = DaysIn({dailyDate.year(), dailyDate.month()});
    // Equality, not `>=`, gives each trophy once as the days grow: in a 30-day month the 10th win
    // adds bronze, the 20th silver and the 30th gold, and the 21st adds nothing.
    if (completedDays == silverDays)
        SilverTrophyCounter.Increment(1);
    else if (completedDays == bronzeDays)
        BronzeTrophyCounter.Increment(1);
    else if (completedDays == days)
        GoldTrophyCounter.Increment(1);
}

void GameStatistics::InitializeTrophiesCounters()
{
    int bronze = 0, silver = 0, gold = 0;
    const auto today = _clock.LocalNow().Date();
    const std::chrono::year_month current{today.year(), today.month()};
    // The current month is included, and adding a month carries December into the next year. If
    // the first month lies after the current one, all three counts are zero.
    for (auto month = _calendar.FirstAvailableMonth(); month <= current; month += std::chrono::months(1))
    {
        const auto won = _calendar.CompletedDays(month).value_or(0);
        // One month can add to all three: 30 wins of 30 give gold, silver and bronze, just as the
        // daily increments would have done on the way.
        gold += won == DaysIn(month) ? 1 : 0;
        silver += won >= silverDays ? 1 : 0;
        bronze += won >= bronzeDays ? 1 : 0;
    }
    BronzeTrophyCounter.Set(bronze);
    SilverTrophyCounter.Set(silver);
    GoldTrophyCounter.Set(gold);
}

GameStatistics::NewRecords GameStatistics::CheckNewRecords(const GameInfo& gameInfo)
{
    if (gameInfo.gameSource == GameSource::tutorial)
        return {};
    NewRecords records;
    // Without the `Exists` test the default of 0 could not be beaten by any time. With 120 stored,
    // 95 is a record and 120 is not, as a tie does not count. A first win sets both records, even
    // with a score of 0.
    records.bestTime = !BestTime.Exists() || gameInfo.time < BestTime.Value();
    records.bestScore = !BestScore.Exists() || gameInfo.score > BestScore.Value();
    if (records.bestTime)
        BestTime.Set(gameInfo.time);
    if (records.bestScore)
        BestScore.Set(gameInfo.score);
    return records;
}

} // namespace game
