/*
 * Turns events from the month grid, the day picker, swipes and the play button into updates of the
 * calendar's panels and into daily games. The picker's data, holding the shown month and the
 * picked day, is the shared state that the methods read, so a month change stores the month there
 * before anything is recalculated. Opening the calendar takes one of two paths: a plain refresh,
 * or a staged celebration that starts from the state before the win. Longer flows are coroutines,
 * and those that must not be interrupted hold the input lock. Optional services are pointers and
 * are checked for null before use.
 */
#include "shell/daily/CalendarScreenController.h"

#include "engine/async/Tasks.h"
#include "engine/resources/Localization.h"
#include "engine/services/IClock.h"
#include "engine/ui/Button.h"
#include "foundation/ads/INoAdsView.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/notifications/LocalNotificationsStarter.h"
#include "foundation/prefs/PrefsDateTime.h"
#include "game/controller/IInterstitials.h"
#include "shell/daily/CalendarDataManager.h"
#include "shell/daily/CalendarPlayButton.h"
#include "shell/daily/DailyChallenge.h"
#include "shell/daily/DailyProgressPanel.h"
#include "shell/daily/DayView.h"
#include "shell/daily/MonthViewController.h"
#include "shell/daily/SwipeController.h"
#include "shell/daily/TrophyPanel.h"
#include "shell/daily/TrophyRewardPopup.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

// The picker is built from the same grid that the handlers below listen to. These handlers capture
// this object or its picker by address, so the controller must stay in one place while subscribed.
CalendarScreenController::CalendarScreenController(Needs needs, Parts parts)
    : _needs(needs),
      _parts(parts),
      _calendarPickerController(parts.monthViewController, needs.calendarDataManager, needs.clock)
{
    auto& grid = _parts.monthViewController;
    auto& picker = _calendarPickerController;
    _subscriptions.push_back(
        _parts.calendarPlayButton.Button().OnClick.Subscribe([this] { _needs.tasks.Forget(OnPlayButtonClick()); }));
    _subscriptions.push_back(_parts.swipeController.SwipeLeft.Subscribe([&grid] { grid.TryOpenNextMonth(); }));
    _subscriptions.push_back(_parts.swipeController.SwipeRight.Subscribe([&grid] { grid.TryOpenPrevMonth(); }));
    _subscriptions.push_back(picker.OnDayPicked.Subscribe([this](DayView& day) { OnDayPicked(day); }));
    _subscriptions.push_back(picker.OnDayUnpicked.Subscribe([](DayView& day) { day.SetPicked(false); }));
    _subscriptions.push_back(grid.OnMonthChanged.Subscribe([this](CalendarMonth month) { OnMonthChanged(month); }));
    // A click only tells the picker; the highlight and the play button follow from its OnDayPicked
    // event, so a day picked by code takes the same route as a tapped one.
    _subscriptions.push_back(grid.OnDayClick.Subscribe([&picker](DayView& day) { picker.PickDay(&day); }));
}

std::chrono::year_month_day CalendarScreenController::Today() const
{
    return _needs.clock.LocalNow().Date();
}

void CalendarScreenController::Click()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

// Later calls return at once, which keeps the month and the day chosen since the first call.
void CalendarScreenController::Initialize()
{
    if (_initialized)
        return;
    const auto month = CalendarMonth::Of(Today());
    _parts.monthViewController.Initialize(month);
    _calendarPickerController.calendarPickerData.currentMonth = month;
    _calendarPickerController.UpdatePickerToCurrentMonth();
    _initialized = true;
}

// A null day gives false, so the caller need not have a picked day. A replay is excluded because
// its day was already counted, and the celebration would take one day off the progress for
// nothing.
bool CalendarScreenController::IsNeedToShowAnimation(const CalendarScreenContext& context, const DayViewData* day)
{
    return day && day->IsWon() && context.fromDaily && !context.isReplayGame;
}

engine::Task<> CalendarScreenController::CalendarShowAsync(CalendarScreenContext context)
{
    // The day is read before the picker is moved, because the branches below can pick another one.
    auto* picked = _calendarPickerController.calendarPickerData.dayView;
    if (IsNeedToShowAnimation(context, picked ? picked->GetViewData() : nullptr))
    {
        co_await CalendarShowAfterWinAsync();
        co_return;
    }
    // The day just played may have changed its state, so its pictures are refreshed even without
    // the animation.
    if (picked)
        picked->UpdateImagesView();
    if (context.resetCalendarPointer)
        _calendarPickerController.UpdatePickerToLastAvailableGameInTheYear();
    else
        _calendarPickerController.UpdatePickerToCurrentMonth();
    UpdateTrophyAndProgressBar();
    co_await _parts.monthViewController.ShowAsync();
}

engine::Task<> CalendarScreenController::CalendarHideAsync()
{
    return _parts.monthViewController.HideAsync();
}

// The order of the tests matters. A day that is both future and won is offered as a replay,
// without another video, and a future day is offered for a video even when isAvailable is false.
// The day must have view data, since it is dereferenced here.
void CalendarScreenController::OnDayPicked(DayView& dayView)
{
    dayView.SetPicked(true);
    const auto& day = *dayView.GetViewData();
    auto state = CalendarButtonState::RegularAvailableDay;
    if (day.IsWon())
        state = CalendarButtonState::RepeatCompletedDay;
    else if (day.isFutureDay)
        state = CalendarButtonState::DailyForRewardedVideo;
    else if (!day.isAvailable)
        state = CalendarButtonState::Unavailable;
    _parts.calendarPlayButton.SetButtonView(state);
}

// The new month is stored first, because the progress and the trophy are calculated from the
// stored value.
void CalendarScreenController::OnMonthChanged(CalendarMonth month)
{
    _calendarPickerController.calendarPickerData.currentMonth = month;
    _calendarPickerController.UpdatePickerToCurrentMonth();
    UpdateTrophyAndProgressBar();
}

int CalendarScreenController::CalculateCurrentMonthProgress()
{
    const auto month = _calendarPickerController.calendarPickerData.currentMonth;
    return _needs.calendarDataManager.GetCalendarData(month).GetCompletedDaysCount(month.DaysInMonth());
}

RewardTrophyType CalendarScreenController::CalculateCurrentTrophyLevel(int progressInDays, int daysInMonth)
{
    return TrophyLevel(progressInDays, daysInMonth);
}

// Compares for equality, not "at least", so one day past a threshold gives None and a trophy is
// awarded once. The full month is tested first: 30 completed of 31 is not Gold, 31 of 31 is.
RewardTrophyType CalendarScreenController::RewardFor(int completed, int daysInMonth)
{
    if (completed == daysInMonth)
        return RewardTrophyType::Gold;
    if (completed == SILVER_TROPHY_NEED_DAYS)
        return RewardTrophyType::Silver;
    if (completed == BRONZE_TROPHY_NEED_DAYS)
        return RewardTrophyType::Bronze;
    return RewardTrophyType::None;
}

void CalendarScreenController::UpdateTrophyAndProgressBar()
{
    const auto month = _calendarPickerController.calendarPickerData.currentMonth;
    const int completed = CalculateCurrentMonthProgress();
    const int days = month.DaysInMonth();
    const auto level = CalculateCurrentTrophyLevel(completed, days);
    auto& trophy = _parts.trophyPanel;
    trophy.UpdateTrophyView(static_cast<int>(level), month.month);
    trophy.SetActiveTrophyImage(true);
    trophy.SetGoldenLightActive(level == RewardTrophyType::Gold);
    trophy.SetShadowActive(true);
    auto& progress = _parts.dailyProgressPanel;
    progress.UpdateProgress(completed, days);
    // The stamp and the bar exclude each other: at 30 of 31 days the bar shows, at 31 of 31 the
    // stamp replaces it.
    progress.SetEnabledStamp(completed == days);
    progress.SetEnabledProgressBar(completed < days);
}

// _starting drops a second press while the first is still waiting on an ad or a view change. It is
// also what Starting() reports, and it is cleared after every normal end of StartDailyGame,
// including a day that stays locked.
engine::Task<> CalendarScreenController::OnPlayButtonClick()
{
    auto* picked = _calendarPickerController.calendarPickerData.dayView;
    if (!picked || _starting)
        co_return;
    _starting = true;
    co_await StartDailyGame();
    _starting = false;
}

/// Holds the input lock from the press until just before the deal, or until a future day stays locked.
engine::Task<> CalendarScreenController::StartDailyGame()
{
    const auto& data = _calendarPickerController.calendarPickerData;
    auto lock = _needs.inputManager.Hold();
    if (_needs.game)
        _needs.game->EnableBottomCardsOnDeck();
    // This compares months, not days: pressing Play on any day of the current month records
    // today's date. It happens before the ad, so the press counts even if the game does not start.
    if (data.currentMonth == CalendarMonth::Of(Today()))
    {
        _needs.dailyPush.Set(_needs.clock.LocalNow().DateOnly());
        if (_needs.localNotificationsStarter)
            _needs.localNotificationsStarter->CheckDailyChallengeStatus();
    }
    Click();
    // The day's data is copied and the deal is fetched before the first wait, so the rest of the
    // flow keeps to the day that was pressed.
    const DayViewData day = *data.dayView->GetViewData();
    const auto daily = _needs.dailyChallenge.GetDailyChallengeData(data.GetDateTime());
    game::DailyGameContext context;
    auto startType = game::GameStartType::Start;
    // Won is tested before future, as in OnDayPicked, so replaying a won future day asks for no
    // video.
    if (day.IsWon())
    {
        startType = game::GameStartType::Restart;
        context.isAlreadyWonDailyGame = true;
    }
    else if (day.isFutureDay)
    {
        // Returning here destroys the local lock, which gives input back.
        if (!co_await TryUnlockFutureDay())
            co_return;
        context.isRewardVideoGame = true;
    }
    if (!_needs.game)
        co_return;
    _needs.game->PrepareDaily(daily, context, startType);
    // A player who has just watched a rewarded video is not shown an interstitial as well.
    if (!context.isRewardVideoGame && _needs.interstitialWaitPopup)
        co_await _needs.interstitialWaitPopup->ShowInterstitialAsync("gameStartDaily");
    co_await _needs.viewsManager.HideActive();
    co_await _needs.viewsManager.ShowView(foundation::ViewType::Game);
    co_await _needs.tasks.NextFrame();
    // Assigning an empty lock releases the held one, after the game view has had a frame and
    // before the cards are dealt.
    lock = {};
    _needs.game->StartDaily(daily.dealId);
}

// If a video was shown, its ShouldReward alone decides. The no-ads view appears only when nothing
// was shown, and the day then stays locked.
engine::Task<bool> CalendarScreenController::TryUnlockFutureDay()
{
    if (!_needs.rewardedAds)
        co_return false;
    const auto result = co_await _needs.rewardedAds->ShowRewardedAsync("futureDaily");
    if (result.WasShown)
        co_return result.ShouldReward;
    if (_needs.noAdsView)
        co_await _needs.noAdsView->ShowNoAdsViewAsync();
    co_return false;
}

// Sets the panels to the result, steps them back by one day, then plays the change forward. With
// 31 of 31 days the bar starts at 30, the star appears, the bar fills to 31 and the Gold reward
// follows. IsNeedToShowAnimation must have passed, as a picked, won day is assumed.
engine::Task<> CalendarScreenController::CalendarShowAfterWinAsync()
{
    auto& picker = _calendarPickerController;
    auto& trophy = _parts.trophyPanel;
    auto& progress = _parts.dailyProgressPanel;
    const auto month = picker.calendarPickerData.currentMonth;
    const int days = month.DaysInMonth();
    const int completed = CalculateCurrentMonthProgress();
    const auto level = CalculateCurrentTrophyLevel(completed, days);
    trophy.UpdateTrophyView(static_cast<int>(level), month.month);
    trophy.SetActiveTrophyImage(true);
    trophy.SetShadowActive(true);
    trophy.SetGoldenLightActive(level == RewardTrophyType::Gold);
    const auto reward = RewardFor(completed, days);
    // Taken while the panel still shows the new level; after the step back below it would be the
    // previous cup.
    const auto newTrophy = trophy.CurrentTrophy();
    // Even a finished month starts with the bar, or its last day could not be seen filling in.
    progress.SetEnabledStamp(false);
    progress.SetEnabledProgressBar(true);
    progress.UpdateProgress(completed - 1, days);
    if (reward != RewardTrophyType::None)
    {
        trophy.UpdateTrophyView(static_cast<int>(level) - 1, month.month);
        trophy.SetGoldenLightActive(false);
    }
    // The reference is taken before the pick is reset, because the day is needed until the end of
    // the animation.
    auto& won = *picker.calendarPickerData.dayView;
    picker.ResetPickedDay();
    co_await _parts.monthViewController.ShowAsync();
    auto& tasks = _needs.tasks;
    // The star's sound leads its tween: 0.25 - 0.2 = 0.05 before the sound, then 0.2 more, so the
    // star still starts 0.25 after the month is shown.
    co_await tasks.Delay(DELAY_BEFORE_SHOW_STAR - DELAY_SOUND_SHOW_STAR);
    if (_needs.audio)
        _needs.audio->PlayEffect(foundation::Sounds::ShowStar);
    co_await tasks.Delay(DELAY_SOUND_SHOW_STAR);
    co_await won.ShowStarTween();
    won.UpdateImagesView();
    co_await tasks.Delay(DELAY_AFTER_SHOW_STAR);
    if (_needs.audio)
        _needs.audio->PlayEffect(foundation::Sounds::FillProgressBar);
    progress.UpdateProgress(completed, days);
    co_await tasks.Delay(DELAY_AFTER_PROGRESS_BAR);
    // Both branches end by updating the picker from the won day; with a reward that waits until
    // the popup is up.
    if (reward != RewardTrophyType::None)
        co_await ShowRewardAsync(reward, newTrophy, level, month.month, won);
    else
        picker.UpdatePickerAfterDayView(won);
}

engine::Task<> CalendarScreenController::ShowRewardAsync(RewardTrophyType rewardTrophyType,
                                                         std::shared_ptr<const engine::Sprite> newTrophy,
                                                         RewardTrophyType currentCupView, int month,
                                                         DayView& currentDayView)
{
    auto& trophy = _parts.trophyPanel;
    auto& popup = _needs.windowsManager.GetWindow<TrophyRewardPopup>();
    popup.Initialize(rewardTrophyType, std::move(newTrophy), trophy.GetTrophyTransform());
    co_await _needs.tasks.Delay(DELAY_BEFORE_SHOW_TROPHY);
    if (_needs.audio)
        _needs.audio->PlayEffect(foundation::Sounds::Applause);
    co_await _needs.windowsManager.ShowWindow(popup);
    trophy.UpdateTrophyView(static_cast<int>(currentCupView), month);
    // The panel gets its new cup but keeps it hidden while the popup presents it;
    // OnTrophyRewardWindowShow turns it on again.
    trophy.SetActiveTrophyImage(false);
    trophy.SetGoldenLightActive(false);
    trophy.SetShadowActive(false);
    _calendarPickerController.UpdatePickerAfterDayView(currentDayView);
    if (rewardTrophyType == RewardTrophyType::Gold)
        _parts.dailyProgressPanel.SetEnabledProgressBar(false);
    // The closing part runs on its own, so showing the calendar counts as finished while the popup
    // is still open.
    _needs.tasks.Forget(OnTrophyRewardWindowShow(rewardTrophyType, popup));
}

// Input is locked only after the popup's wait ends. For Bronze and Silver the lock goes as soon as
// the shadow's fade has begun; for Gold it lasts until the stamp has been shown.
engine::Task<> CalendarScreenController::OnTrophyRewardWindowShow(RewardTrophyType rewardTrophyType,
                                                                  TrophyRewardPopup& rewardWindow)
{
    co_await rewardWindow.WaitWindow();
    const auto lock = _needs.inputManager.Hold();
    auto& trophy = _parts.trophyPanel;
    trophy.SetActiveTrophyImage(true);
    trophy.FadeActiveShadowTween(true);
    if (rewardTrophyType != RewardTrophyType::Gold)
        co_return;
    if (_needs.audio)
        _needs.audio->PlayEffect(foundation::Sounds::MonthSuccess);
    // The jumping days run alongside the light and the stamp; only the stamp is waited for.
    _needs.tasks.Forget(_parts.monthViewController.JumpAllDaysAsync());
    trophy.FadeActiveGoldenLightTween(true);
    if (_needs.audio)
        _needs.audio->PlayEffect(foundation::Sounds::ShowStamp);
    co_await _parts.dailyProgressPanel.ShowStampAsync();
}

} // namespace shell
