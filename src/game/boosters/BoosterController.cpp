/*
 * Carries out the boosters' actions and reports whether each one took effect. TryUseBooster sends
 * the undo through the history at once, while the hint waits for a move search and ends either in
 * the display or in the no-more-moves window.
 */
#include "game/boosters/BoosterController.h"

#include "engine/async/Cancellation.h"
#include "foundation/audio/FoundationSoundManager.h"
#include "game/boosters/BoosterDisplay.h"
#include "game/boosters/IRemoteNumbers.h"
#include "game/controller/GameController.h"
#include "game/controller/GameHistory.h"
#include "game/controller/GameReports.h"
#include "game/model/GameInfo.h"

namespace game
{

void BoosterController::Initialize()
{
    _links.history.UpdateLimit(_links.remote.GetInt(GameHistory::LIMIT_KEY, 0));
}

// A hint is offered even when no game is running; UseHint then returns false, so it does not count
// as used.
bool BoosterController::CanUseBooster(BoosterType type) const
{
    switch (type)
    {
    case BoosterType::Hint: return true;
    case BoosterType::Back: return _links.history.TryGetLastStep().has_value();
    }
    return false;
}

engine::Task<bool> BoosterController::TryUseBooster(BoosterType type)
{
    if (type == BoosterType::Hint)
        co_return co_await UseHint();
    co_return type == BoosterType::Back&& UseUndo();
}

bool BoosterController::UseUndo()
{
    const auto step = _links.history.TryGetLastStep();
    if (!step)
        return false;
    _links.foundationSound.OnUndoUse();
    _links.display.StopPhantomAnimation();
    // Listeners get the step while the history still holds it; removing it first would break that
    // order.
    OnStepReturn.Raise(*step);
    _links.history.RemoveStep(*step);
    return true;
}

/// A search cut short by the end of its game, or one that ends after its game was left, tells nothing about
/// the table: no window, no use.
engine::Task<bool> BoosterController::UseHint()
{
    // The previous hint goes before the search starts, so it does not linger during the wait.
    _links.display.StopPhantomAnimation();
    const auto game = _links.gameController.CurrentGame();
    if (!game)
        co_return false;
    FoundMove move;
    try
    {
        move = co_await _links.gameController.FindMove();
    }
    catch (const engine::Canceled&)
    {
        co_return false;
    }
    if (_links.gameController.CurrentGame() != game)
        co_return false;
    if (!move.found)
    {
        // The result is false even though a window was shown, so a search without a move costs no
        // hint.
        co_await _links.reports.ShowNoMoreMovesPopup(game);
        co_return false;
    }
    _links.display.StartPhantomAnimation(move.cards, *move.to);
    co_return true;
}

} // namespace game
