/*
 * Takes a won game from the last move to its win window. The game record is taken and cleared
 * first, then the score is made final, because the statistics, records and reports that follow all
 * read it. The saved game is deleted after the reports, and the animation runs before the window,
 * which shows the animation's key. Waiting for a frame between the stages spreads the work, while
 * the input lock spans them all.
 */
#include "game/end/WinSequence.h"

#include "engine/async/Tasks.h"
#include "engine/core/DateTime.h"
#include "game/controller/AutoSolveController.h"
#include "game/controller/CardMover.h"
#include "game/controller/GameController.h"
#include "game/controller/IGameViews.h"
#include "game/controller/IInputLock.h"
#include "game/controller/IRunningGame.h"
#include "game/controller/ISavedGameStore.h"
#include "game/end/GameEndController.h"
#include "game/end/IWinServices.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayingCard.h"
#include "game/model/SuitPile.h"
#include "game/statistics/GameStatistics.h"

#include <algorithm>

namespace game
{

WinSequence::WinSequence(WinSequenceLinks links) : _links(links)
{
    // The event handler cannot wait for the sequence, so it is handed to the task runner.
    _won = links.gameController.OnGameWon.Subscribe([this] { _links.tasks.Forget(OnGameCompleted()); });
}

int WinSequence::CalculateCompleteBonus(const GameInfo& gameInfo)
{
    // A score of 500 after a time of 40 earns 1000 - 400 = 600. A score of 100 after 30 would give
    // -100 and earns 0, so a slow win never costs points.
    return std::max(0, 2 * gameInfo.score - 10 * gameInfo.time);
}

std::vector<PlayingCard*> WinSequence::PrepareCardsForEndAnimation() const
{
    std::vector<PlayingCard*> cards;
    for (auto* suitPile : _links.gameController.Piles().suitPiles)
        cards.insert(cards.end(), suitPile->PlayingCards().begin(), suitPile->PlayingCards().end());
    _links.gameController.Mover().MoveCardsToFrontContainer(cards); // each goes round the path alone, shadow and all
    // Reversed only after the move, so the list starts with the card moved to the front layer
    // last.
    std::ranges::reverse(cards);
    return cards;
}

engine::Task<> WinSequence::OnGameCompleted()
{
    // Locked from the first step: the record is gone from here on, and nothing on the table may react.
    InputLockGuard lock(_links.inputLock);
    const auto game = _links.games.CurrentGame();
    // A second win signal finds either no current game or a sequence still running, and so cannot
    // count the same win twice.
    if (!game || _running)
        co_return;
    _running = true;
    _links.games.ClearGameInfo();
    if (const int bonus = CalculateCompleteBonus(*game); bonus > 0)
        game->AddScore(bonus);
    _links.statistics.IncrementDealsCompletedCounter(*game);
    _links.gift.CheckForGift();
    // Kept for later, since the window opens only after the animation.
    const auto records = _links.statistics.CheckNewRecords(*game);
    co_await _links.tasks.NextFrame();
    if (game->gameSource == GameSource::daily)
        UpdateDayData(*game);
    _links.reports.RegisterCompleteEvents(*game, true);
    co_await _links.tasks.NextFrame();
    auto parameters = _links.reports.ReportGameComplete(*game);
    DeleteCompletedGame(*game);
    co_await _links.tasks.NextFrame();
    co_await PlayEndAnimation();
    co_await _links.tasks.NextFrame();
    co_await ShowWinWindow(game, std::move(parameters), records);
    _running = false;
}

void WinSequence::DeleteCompletedGame(const GameInfo& gameInfo)
{
    // A game from a source that is not saved must leave the stored game of another source
    // untouched.
    if (IsSavedSource(gameInfo.gameSource))
        _links.savedGame.DeleteGame();
}

engine::Task<> WinSequence::PlayEndAnimation()
{
    co_await _links.endController.Animate(PrepareCardsForEndAnimation());
}

engine::Task<> WinSequence::ShowWinWindow(std::shared_ptr<GameInfo> game, AnalyticsParameters parameters,
                                          GameStatistics::NewRecords records)
{
    parameters["AutoSolve_Pressed"] = std::string(_links.autoSolve.Autosolving() ? "Yes" : "No");
    // The controller sets this key when its animation starts, so it is read only after the
    // animation has been awaited.
    parameters["WinAnimation"] = _links.endController.LastAnimationKey();
    co_await _links.views.HideActive();
    // The tutorial window takes only the game; the parameters and records are not passed to it.
    if (game->gameSource == GameSource::tutorial)
        co_await _links.windows.ShowTutorialWinWindow(std::move(game));
    else
        co_await _links.windows.ShowWinWindow(std::move(game), std::move(parameters), records.bestTime,
                                              records.bestScore);
}

void WinSequence::UpdateDayData(const GameInfo& gameInfo)
{
    const auto date = Daily::ParseDate(gameInfo.dailyData.date);
    if (!date)
        return;
    const auto day = *date;
    // Winning a completed day again changes neither the calendar nor the trophies.
    if (_links.calendar.IsDayCompleted(day))
        return;
    // The day is marked while the arguments are evaluated, so the month's count given to the
    // trophies already includes it.
    _links.statistics.UpdateTrophiesCounters(day, _links.calendar.SetCompletedDay(day));
}

} // namespace game
