#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/model/AnalyticsParameters.h"
#include "game/statistics/GameStatistics.h"

#include <memory>
#include <vector>

namespace engine
{
class Tasks;
}

namespace game
{

class AutoSolveController;
class GameController;
class GameEndController;
class GameInfo;
class IDailyCalendar;
class IGameFinishReports;
class IGameViews;
class IGiftCheck;
class IInputLock;
class IRunningGame;
class ISavedGameStore;
class IWinWindows;
class PlayingCard;

struct WinSequenceLinks
{
    engine::Tasks& tasks;
    GameController& gameController;
    IRunningGame& games;
    GameStatistics& statistics;
    IGiftCheck& gift;
    IDailyCalendar& calendar;
    IGameFinishReports& reports;
    ISavedGameStore& savedGame;
    IInputLock& inputLock;
    GameEndController& endController;
    AutoSolveController& autoSolve;
    IGameViews& views;
    IWinWindows& windows;
};

/// What follows the last card to the foundations: the bonus, the counters and records, the daily day, the
/// result and the analytics, the saved game's deletion, the end animation and the win window. Touches stay
/// locked from its first step until the window shows.
class WinSequence
{
public:
    explicit WinSequence(WinSequenceLinks links);

    /// Twice the score less ten points a second of play, when that is positive.
    [[nodiscard]] static int CalculateCompleteBonus(const GameInfo& gameInfo);
    /// The foundations' cards in the front layer, the top of the last foundation first.
    [[nodiscard]] std::vector<PlayingCard*> PrepareCardsForEndAnimation() const;

    /// Runs on its own when the controller reports the win.
    engine::Task<> OnGameCompleted();
    [[nodiscard]] bool Running() const { return _running; }

private:
    void UpdateDayData(const GameInfo& gameInfo);
    /// A won game that was saved is deleted: there is nothing left to continue.
    void DeleteCompletedGame(const GameInfo& gameInfo);
    engine::Task<> PlayEndAnimation();
    /// The win window, or the tutorial's, with what the player set and did in this deal.
    engine::Task<> ShowWinWindow(std::shared_ptr<GameInfo> game, AnalyticsParameters parameters,
                                 GameStatistics::NewRecords records);

    WinSequenceLinks _links;
    engine::Subscription _won;
    bool _running = false;
};

} // namespace game
