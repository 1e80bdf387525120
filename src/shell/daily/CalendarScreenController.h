#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "shell/daily/CalendarPickerController.h"
#include "shell/daily/RewardTrophyType.h"
#include "shell/windows/ICalendarContext.h"

#include <memory>

namespace engine
{
class IClock;
class Localization;
struct Sprite;
class Tasks;
} // namespace engine

namespace foundation
{
class AudioProvider;
class INoAdsView;
class IRewardedAds;
class LocalNotificationsStarter;
class PrefsDateTime;
} // namespace foundation

namespace game
{
class IInterstitials;
}

namespace shell
{

class CalendarDataManager;
class CalendarPlayButton;
class DailyChallenge;
class DailyProgressPanel;
class DayView;
class IGameEntry;
class InputManager;
class MonthViewController;
class SwipeController;
class TrophyPanel;
class TrophyRewardPopup;
class ViewsManager;
class WindowsManager;

/// The calendar's logic: the picked day and its play button, the shown month's progress and trophy, the start
/// of a daily game and the short celebration when the calendar opens on a day just won.
class CalendarScreenController
{
public:
    static constexpr double DELAY_BEFORE_SHOW_STAR = 0.25;
    static constexpr double DELAY_SOUND_SHOW_STAR = 0.2;
    static constexpr double DELAY_AFTER_SHOW_STAR = 0.5;
    static constexpr double DELAY_AFTER_PROGRESS_BAR = 0.25;
    static constexpr double DELAY_BEFORE_SHOW_TROPHY = 0.35;

    struct Needs
    {
        engine::Tasks& tasks;
        const engine::IClock& clock;
        const engine::Localization& texts;
        CalendarDataManager& calendarDataManager;
        ViewsManager& viewsManager;
        WindowsManager& windowsManager;
        InputManager& inputManager;
        DailyChallenge& dailyChallenge;
        foundation::PrefsDateTime& dailyPush; // the day Play was last pressed on the current month
        IGameEntry* game;
        foundation::IRewardedAds* rewardedAds;
        foundation::INoAdsView* noAdsView;
        foundation::LocalNotificationsStarter* localNotificationsStarter;
        game::IInterstitials* interstitialWaitPopup;
        foundation::AudioProvider* audio;
    };
    struct Parts
    {
        CalendarPlayButton& calendarPlayButton;
        MonthViewController& monthViewController;
        SwipeController& swipeController;
        TrophyPanel& trophyPanel;
        DailyProgressPanel& dailyProgressPanel;
    };

    CalendarScreenController(Needs needs, Parts parts);

    /// The first time only: the current month with its picked day.
    void Initialize();
    engine::Task<> CalendarShowAsync(CalendarScreenContext context);
    engine::Task<> CalendarHideAsync();
    engine::Task<> OnPlayButtonClick();
    void OnDayPicked(DayView& dayView);
    void OnMonthChanged(CalendarMonth month);
    void UpdateTrophyAndProgressBar();
    [[nodiscard]] int CalculateCurrentMonthProgress();
    [[nodiscard]] static RewardTrophyType CalculateCurrentTrophyLevel(int progressInDays, int daysInMonth);
    [[nodiscard]] static bool IsNeedToShowAnimation(const CalendarScreenContext& context, const DayViewData* day);
    /// The reward due when the month's count has just reached `completed`: exactly at a threshold.
    [[nodiscard]] static RewardTrophyType RewardFor(int completed, int daysInMonth);
    engine::Task<bool> TryUnlockFutureDay();
    engine::Task<> ShowRewardAsync(RewardTrophyType rewardTrophyType, std::shared_ptr<const engine::Sprite> newTrophy,
                                   RewardTrophyType currentCupView, int month, DayView& currentDayView);

    [[nodiscard]] CalendarPickerController& Picker() { return _calendarPickerController; }
    [[nodiscard]] bool Initialized() const { return _initialized; }
    /// Whether a daily game is being started from the calendar.
    [[nodiscard]] bool Starting() const { return _starting; }

private:
    engine::Task<> CalendarShowAfterWinAsync();
    engine::Task<> OnTrophyRewardWindowShow(RewardTrophyType rewardTrophyType, TrophyRewardPopup& rewardWindow);
    engine::Task<> StartDailyGame();
    [[nodiscard]] std::chrono::year_month_day Today() const;
    void Click();

    Needs _needs;
    Parts _parts;
    CalendarPickerController _calendarPickerController;
    bool _initialized = false;
    bool _starting = false;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace shell
