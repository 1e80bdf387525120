#pragma once

#include "engine/core/Event.h"
#include "foundation/notifications/ICompletedDeals.h"
#include "foundation/prefs/PrefsBool.h"
#include "foundation/prefs/PrefsInt.h"
#include "game/boosters/BoosterType.h"

#include <chrono>

namespace engine
{
class IClock;
}

namespace game
{

class GameInfo;
class IBoosterUsage;
class ICalendarWins;

/// The player's lifetime counters and records, each a preference value read on first use and written when it
/// changes. None of them ever goes down.
class GameStatistics final : public foundation::ICompletedDeals
{
public:
    /// Which records a win has just set.
    struct NewRecords
    {
        bool bestTime = false;
        bool bestScore = false;
    };

    GameStatistics(engine::IPreferences& preferences, IBoosterUsage& boosters, ICalendarWins& calendar,
                   const engine::IClock& clock);

    /// Follows the boosters, and counts the trophies of the calendar once, for players who won daily games
    /// before the trophies were counted.
    void Initialize();

    void IncrementDealsStartedCounter(const GameInfo& gameInfo);
    void IncrementDealsCompletedCounter(const GameInfo& gameInfo);
    void UpBoosterUsedCounter(BoosterType boosterType);
    /// After a daily win has marked its day: a trophy for the month whose won days have just reached its
    /// threshold. `completedDays` includes the day just won.
    void UpdateTrophiesCounters(std::chrono::year_month_day dailyDate, int completedDays);
    /// Counts the trophies of every month from the calendar's first to the current one, replacing the counters.
    void InitializeTrophiesCounters();
    /// Stores the time and score of a win where they beat the records; the score is the final one.
    NewRecords CheckNewRecords(const GameInfo& gameInfo);

    [[nodiscard]] int DealsCompleted() override { return DealsCompletedCounter.Value(); }

    foundation::PrefsBool TutorialShowed;
    foundation::PrefsInt BestTime;
    foundation::PrefsInt BestScore;
    foundation::PrefsInt DealsStartedCounter;
    foundation::PrefsInt DealsCompletedCounter;
    foundation::PrefsInt DealsRandomStartedCounter;
    foundation::PrefsInt DealsRandomCompletedCounter;
    foundation::PrefsInt DealsWinningStartedCounter;
    foundation::PrefsInt DealsWinningCompletedCounter;
    foundation::PrefsInt DealsPredefinedStartedCounter;
    foundation::PrefsInt DealsPredefinedCompletedCounter;
    foundation::PrefsInt DealsChallengeStartedCounter;
    foundation::PrefsInt DealsChallengeCompletedCounter;
    foundation::PrefsInt HintsUsedCounter;
    foundation::PrefsInt UndoUsedCounter;
    foundation::PrefsInt BronzeTrophyCounter;
    foundation::PrefsInt SilverTrophyCounter;
    foundation::PrefsInt GoldTrophyCounter;
    foundation::PrefsBool TrophyCountsCalculated;
    foundation::PrefsInt CustomizationAcquireCounter;

private:
    /// The started and completed counters of the game's source; nothing for the tutorial.
    struct SourceCounters
    {
        foundation::PrefsInt* started = nullptr;
        foundation::PrefsInt* completed = nullptr;
    };
    SourceCounters CountersOf(const GameInfo& gameInfo);

    IBoosterUsage& _boosters;
    ICalendarWins& _calendar;
    const engine::IClock& _clock;
    engine::Subscription _boosterUsed;
};

} // namespace game
