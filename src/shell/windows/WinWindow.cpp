/*
 * Runs the screen that follows a won deal. InitializeWindow stores the finished game's record and
 * sets the titles, Show fills in the figures and fades the window in, and the buttons lead on to a
 * new deal, the calendar or the menu. InitializeWindow has to come before Show and before the new
 * game click, since both read the stored record. The store-review answer fetched in Show is kept
 * until Hide, where it decides whether the review is triggered.
 */
#include "shell/windows/WinWindow.h"

#include "bridge/services/Facade.h"
#include "engine/async/Tasks.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/localization/TimeExtensions.h"
#include "game/controller/IInterstitials.h"
#include "game/model/GameInfo.h"
#include "game/model/GameInfoAnalyticExtensions.h"
#include "shell/gift/GiftPanel.h"
#include "shell/gift/GiftRewardWindow.h"
#include "shell/menu/IGameEntry.h"
#include "shell/table/BridgeGameReports.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

#include <fmt/format.h>

namespace shell
{

namespace
{

// A record's title shines in gold; an ordinary one is plain.
const std::pair<glm::vec4, glm::vec4> RecordGradient{{1.0F, 0.89F, 0.6F, 1}, {0.79F, 0.54F, 0.11F, 1}};

/// "ui.calendar_screen.month.N" and the day, from a date written "yyyy-MM-dd"; empty when it does not read.
std::string DailyDate(engine::Localization& texts, const std::string& date)
{
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // All three numbers must be read, and the month must be in range because it becomes part of a
    // text key. "2026-03-28" gives month 3 and day 28, so the key ends in ".3" without a leading
    // zero, and the day follows the month's name.
    if (std::sscanf(date.c_str(), "%4u-%2u-%2u", &year, &month, &day) != 3 || month < 1 || month > 12)
        return {};
    return fmt::format("{} {}", texts.Get(fmt::format("ui.calendar_screen.month.{}", month)), day);
}

} // namespace

WinWindow::WinWindow(engine::Node& node, EndWindowNeeds needs, Parts parts)
    : FadingWindow(node, parts.canvas, parts.groupWindow, needs.tweens), _needs(needs), _parts(parts)
{
}

void WinWindow::Start()
{
    // Closing this window means leaving for the menu, so both buttons share one handler.
    auto menu = [this] { GoToMenuClick(); };
    _clicks.push_back(_parts.mainMenuButton.OnClick.Subscribe(menu));
    _clicks.push_back(_parts.closeButton.OnClick.Subscribe(menu));
    _clicks.push_back(_parts.newGameButton.OnClick.Subscribe([this] { _needs.tasks.Forget(NewGameClick()); }));
    _clicks.push_back(
        _parts.giftPanel.RequiredLevelsCompleted.Subscribe([this] { _needs.tasks.Forget(ShowGiftRewardScreen()); }));
    _clicks.push_back(
        _parts.giftPanel.OnAbleToLockTouches.Subscribe([this](bool active) { OnAbleToLockTouches(active); }));
}

void WinWindow::InitializeWindow(bool isNewBestTime, bool isNewBestScore, std::shared_ptr<game::GameInfo> gameInfo)
{
    // The window object is reused from deal to deal, so the gift panel of an earlier win is put
    // away first. ShowGiftPanel brings it back during Show when it is wanted.
    SetGiftPanelActive(false);
    _gameInfo = std::move(gameInfo);
    const bool daily = _gameInfo->gameSource == game::GameSource::daily;
    _parts.dailyDateText.GetNode().SetActive(daily);
    if (daily)
        _parts.dailyDateText.SetText(DailyDate(_needs.texts, _gameInfo->dailyData.date));
    _parts.continueButtonText.SetText(
        _needs.texts.Get(daily ? "ui.main_screen.buttons.continue" : "ui.main_screen.buttons.new_deal"));
    MarkTitle(_parts.scoreTitleText, isNewBestScore, "ui.win_screen.statistics.score");
    MarkTitle(_parts.timeTitleText, isNewBestTime, "ui.win_screen.statistics.time");
}

void WinWindow::MarkTitle(engine::Text& title, bool record, const char* plainKey)
{
    // The plain case passes nullopt instead of skipping the call, so a gradient set for an earlier
    // record does not stay on the reused title.
    title.SetGradient(record ? std::optional(RecordGradient) : std::nullopt);
    title.SetText(_needs.texts.Get(record ? "ui.win_screen.statistics.new_record" : plainKey));
}

void WinWindow::SetOnShowEventParameters(bridge::AnyMap parameters)
{
    _eventParametersOnShow = std::move(parameters);
}

void WinWindow::OnBeginShow()
{
    FadingWindow::OnBeginShow();
    _parts.firework.GetNode().SetActive(false);
    _isDaily = _gameInfo->gameSource == game::GameSource::daily;
    _parts.scoreText.SetText(fmt::format("{}", _gameInfo->score));
    _parts.movesText.SetText(fmt::format("{}", _gameInfo->steps));
    _parts.timeText.SetText(foundation::GetTimeFromInt(_gameInfo->time));
    // Without a game entry the result itself stands in as the best: a score of 500 is then shown
    // in both places.
    auto* game = _needs.game;
    _parts.bestScoreText.SetText(fmt::format("{}", game ? game->BestScore() : _gameInfo->score));
    _parts.bestTimeText.SetText(foundation::GetTimeFromInt(game ? game->BestTime() : _gameInfo->time));
}

engine::Task<> WinWindow::Show()
{
    // The order matters. OnBeginShow sets _isDaily, which the advert's placement uses, and
    // AskRateUs must have its answer before ShowInterstitialOrSkip reads it. The fade starts only
    // after the advert is over.
    OnBeginShow();
    co_await AskRateUs();
    co_await ShowInterstitialOrSkip(GameSourcePosition(_isDaily, "gameEnd"));
    ShowGiftPanel();
    ReportScreen("Win");
    co_await FadeTo(1);
    if (_needs.audio)
        _needs.audio->PlayEffect(foundation::Sounds::WinAnimation);
    OnEndShow();
}

void WinWindow::OnEndShow()
{
    SetAlpha(1);
    // OnBeginShow switched this node off, and the effect is built not to play when enabled, so it
    // needs both the activation and the explicit Play.
    _parts.firework.GetNode().SetActive(true);
    _parts.firework.Play();
}

engine::Task<> WinWindow::Hide()
{
    OnBeginHide();
    _parts.firework.GetNode().SetActive(false);
    co_await FadeTo(0);
    OnEndHide();
    // The flag still holds the answer from Show. The review is triggered after the fade, and its
    // result is ignored.
    if (_isRateUsReady && _needs.bridge)
        _needs.bridge->RateUs().TriggerSpot(RATE_US_SPOT, [](bool) {});
}

engine::Task<> WinWindow::AskRateUs()
{
    // Without a bridge the flag becomes false and nothing is awaited. Each Show overwrites the
    // previous answer.
    _isRateUsReady = _needs.bridge && co_await _needs.bridge->RateUs().CanShowPopupAsync(RATE_US_SPOT);
}

/// While the store review may show, the advert gives way to it and is logged as skipped.
engine::Task<> WinWindow::ShowInterstitialOrSkip(std::string placement)
{
    // The flag can be true only when there is a bridge, because AskRateUs derives it that way, so
    // this branch needs no test of its own. With no review pending and no ads service, the
    // coroutine simply ends.
    if (_isRateUsReady)
        _needs.bridge->Ads().LogInterstitialClientSkipped(placement, "Rate_Us");
    else if (_needs.ads)
        co_await _needs.ads->ShowInterstitialAsync(std::move(placement));
}

void WinWindow::ReportScreen(const char* screen)
{
    // The stored parameters are passed without being moved out, because "Win" is reported again
    // when the gift's reward window closes.
    if (_needs.bridge)
        _needs.bridge->Analytics().ScreenOpened(screen, _eventParametersOnShow, 0);
}

/// The panel counts the first three completed deals only, even while the gift is still unclaimed.
void WinWindow::ShowGiftPanel()
{
    // Without a game entry showGiftPanel alone decides. With one, a count of 3 still shows the
    // panel and 4 does not.
    const bool show = showGiftPanel && (!_needs.game || _needs.game->DealsCompletedCounter() <= 3);
    SetGiftPanelActive(show);
    if (show)
        _parts.giftPanel.StartProgressBarAnimation();
}

void WinWindow::SetGiftPanelActive(bool active)
{
    _parts.giftPanel.GetNode().SetActive(active);
    auto& panel = _parts.panel.Rect();
    // The height is computed from the constants and not added to the current size, so repeated
    // calls do not pile up: 1300 with the gift panel, 1100 without.
    panel.SetSizeDelta({panel.SizeDelta().x, PanelHeight + (active ? GiftPanelHeight : 0)});
}

engine::Task<> WinWindow::ShowGiftRewardScreen()
{
    auto* rewardWindow = &_needs.windows.GetWindow<GiftRewardWindow>();
    {
        // The hold ends with this block, before the wait for closing: the player has to be able to
        // touch the reward window to close it.
        const auto lock = _needs.input.Hold();
        co_await _needs.windows.ShowWindow(*rewardWindow);
        ReportGiftScreenOpened();
    }
    SetGiftPanelActive(false);
    co_await rewardWindow->WaitClosingWindow();
    ReportScreen("Win");
}

void WinWindow::ReportGiftScreenOpened()
{
    if (!_needs.bridge)
        return;
    game::AnalyticsParameters parameters;
    game::GameInfoAnalyticExtensions::AddGameSourceParameters(*_gameInfo, parameters);
    _needs.bridge->Analytics().ScreenOpened("GiftReward", BridgeGameReports::ToAnyMap(parameters), 0);
}

void WinWindow::Click() const
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

engine::Task<> WinWindow::NewGameClick()
{
    Click();
    // Held through the advert and the loading, until the whole flow is over.
    const auto lock = _needs.input.Hold();
    const auto gameInfo = _gameInfo; // the record this flow is about, whatever the window holds later
    // A daily win ends at the calendar: no further advert is requested and no new deal is loaded
    // from here.
    if (gameInfo->gameSource == game::GameSource::daily)
    {
        co_await ShowCalendarViewFromDailyGame(gameInfo);
        co_return;
    }
    co_await ShowInterstitialOrSkip(GameSourcePosition(false, "gameStart"));
    co_await _needs.game->LoadNewGame();
}

engine::Task<> WinWindow::ShowCalendarViewFromDailyGame(std::shared_ptr<game::GameInfo> gameInfo)
{
    co_await _needs.windows.CloseAllWindows();
    // A daily game without a context counts as not won before.
    const bool wonAlready = gameInfo->dailyGameContext && gameInfo->dailyGameContext->isAlreadyWonDailyGame;
    co_await _needs.views.ShowCalendarView(true, wonAlready, false);
}

void WinWindow::GoToMenuClick()
{
    Click();
    _needs.tasks.Forget(CloseWinWindow());
}

/// The panel asks again while it still holds a lock (the last step's pulses), and releases as often as it asked.
void WinWindow::OnAbleToLockTouches(bool active)
{
    // Each request adds a guard: after two calls with true, one call with false still leaves one
    // lock held. A release with nothing held does nothing.
    if (active)
        _giftLocks.push_back(_needs.input.Hold());
    else if (!_giftLocks.empty())
        _giftLocks.pop_back();
}

engine::Task<> WinWindow::CloseWinWindow()
{
    co_await _needs.windows.CloseAllWindows();
    co_await _needs.views.ShowView(foundation::ViewType::MainMenu);
}

} // namespace shell
