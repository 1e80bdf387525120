/*
 * Fills a fading dialog from the stored game record and turns its three buttons into closing,
 * replaying or moving on. Initialize has to come before Show, since OnBeginShow reads the record
 * to choose the texts. The replay and new-game flows take the input lock, copy the record, close
 * the windows and then hand over to the game entry or to the calendar view.
 */
#include "shell/windows/NoMoreMovesWindow.h"

#include "bridge/config/RemoteConfig.h"
#include "bridge/services/Facade.h"
#include "engine/async/Tasks.h"
#include "engine/resources/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"
#include "game/controller/IInterstitials.h"
#include "game/model/GameInfo.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

NoMoreMovesWindow::NoMoreMovesWindow(engine::Node& node, EndWindowNeeds needs, Parts parts)
    : FadingWindow(node, parts.canvas, parts.mainGroup, needs.tweens), _needs(needs), _parts(parts)
{
}

void NoMoreMovesWindow::Start()
{
    _clicks.push_back(_parts.closeButton.OnClick.Subscribe([this] { OnEscapeButton(); }));
    _clicks.push_back(_parts.newGameButton.OnClick.Subscribe([this] { _needs.tasks.Forget(GoToNewGame()); }));
    _clicks.push_back(_parts.replayButton.OnClick.Subscribe([this] { _needs.tasks.Forget(ReplayThisGame()); }));
}

void NoMoreMovesWindow::Initialize(std::shared_ptr<game::GameInfo> gameInfo)
{
    _gameInfo = std::move(gameInfo);
}

bool NoMoreMovesWindow::NewDealWanted() const
{
    // With no bridge the answer is false, so the player is offered a winnable deal.
    return _needs.bridge && bridge::RemoteConfig(*_needs.bridge).Get("showNoMoreMovesPopupButton", "winning") == "new";
}

void NoMoreMovesWindow::OnBeginShow()
{
    FadingWindow::OnBeginShow();
    _isDaily = _gameInfo->gameSource == game::GameSource::daily;
    auto& texts = _needs.texts;
    _parts.descriptionText.SetText(
        texts.Get(_isDaily ? "ui.no_more_moves.daily_description" : "ui.no_more_moves.random_game_description"));
    // A daily game leads on to the calendar, so its label ignores the remote setting. For other
    // games GoToNewGame asks NewDealWanted again after the click, so label and branch have to keep
    // the same conditions.
    const char* button = _isDaily          ? "ui.no_more_moves.buttons.continue"
                         : NewDealWanted() ? "ui.no_more_moves.buttons.new_game"
                                           : "ui.no_more_moves.buttons.winning_game";
    _parts.continueButtonText.SetText(texts.Get(button));
    if (_needs.audio)
        _needs.audio->PlayEffect(foundation::Sounds::NoMoreMoves);
    // Starts transparent, so that the fade to 1 in Show has its full range to cover.
    SetAlpha(0);
}

engine::Task<> NoMoreMovesWindow::Show()
{
    OnBeginShow();
    co_await FadeTo(1);
    OnEndShow();
}

engine::Task<> NoMoreMovesWindow::Hide()
{
    OnBeginHide();
    co_await FadeTo(0);
    OnEndHide();
}

void NoMoreMovesWindow::Click() const
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

void NoMoreMovesWindow::OnEscapeButton()
{
    Click();
    _needs.tasks.Forget(_needs.windows.CloseAllWindows());
}

engine::Task<> NoMoreMovesWindow::ReplayThisGame()
{
    Click();
    // The guard lives in the coroutine, so the hold lasts across both awaits and is given back
    // even when one of them throws.
    const auto lock = _needs.input.Hold();
    // The copy keeps this record for the whole flow, even if Initialize gives the window another
    // one meanwhile.
    const auto gameInfo = _gameInfo;
    co_await _needs.windows.CloseAllWindows();
    co_await _needs.game->ReplayActiveGame(
        GameSourcePosition(gameInfo->gameSource == game::GameSource::daily, "gameRestart"));
}

/// The advert runs while the window closes and the table fades, so none waits for another.
engine::Task<> NoMoreMovesWindow::GoToNewGame()
{
    Click();
    const auto lock = _needs.input.Hold();
    const auto gameInfo = _gameInfo;
    const bool daily = gameInfo->gameSource == game::GameSource::daily;
    // Without an advert provider the task stays empty, Valid() is false below and the wait is
    // skipped.
    auto advert = _needs.ads
                      ? _needs.ads->ShowInterstitialAsync(GameSourcePosition(daily, daily ? "gameEnd" : "gameStart"))
                      : engine::Task<bool>();
    co_await _needs.windows.CloseAllWindows();
    co_await _needs.views.HideActive();
    if (advert.Valid())
        co_await advert;
    if (daily)
    {
        // A daily game that carries no daily context counts as not yet won.
        const bool wonAlready = gameInfo->dailyGameContext && gameInfo->dailyGameContext->isAlreadyWonDailyGame;
        co_await _needs.views.ShowCalendarView(true, wonAlready, false);
    }
    else if (NewDealWanted())
        co_await _needs.game->LoadNewGame();
    else
        co_await _needs.game->LoadWinningGame();
}

} // namespace shell
