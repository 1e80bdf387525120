/*
 * Keeps two reminders with fixed ids in step with the game's state. The start hook drops
 * everything scheduled, notes whether today's push has happened and schedules the daily reminder
 * from that; afterwards pause changes drive the rest. `_todayGameIsWon` holds the daily state last
 * acted on, so a later check can tell whether the schedule is out of date.
 */
#include "foundation/notifications/LocalNotificationsStarter.h"

#include "foundation/localization/LocalizationExtensions.h"

#include <chrono>

namespace foundation {

namespace {

using Ticks = engine::DateTime::Ticks;
constexpr auto OneDay = std::chrono::duration_cast<Ticks>(std::chrono::days(1));
constexpr auto DailyTime = std::chrono::duration_cast<Ticks>(std::chrono::hours(17) + std::chrono::minutes(35));

constexpr int Id(LocalNotificationsStarter::TodayID id)
{
    return static_cast<int>(id);
}

} // namespace

LocalNotificationsStarter::LocalNotificationsStarter(LocalNotificationsManager& notifications,
                                                     GiftNotificationHelper& gift, IDailyPush& dailyPush,
                                                     const engine::Localization& texts, const engine::IClock& clock,
                                                     engine::Application& application)
    : _localNotificationsManager(notifications), _giftNotificationHelper(gift), _dailyPush(dailyPush), _texts(texts),
      _clock(clock), _application(application)
{
}

void LocalNotificationsStarter::Initialize()
{
    _localNotificationsManager.RemoveAllNotifications();
    // Read before the scheduling below, which moves the first reminder to tomorrow when the flag
    // is set.
    _todayGameIsWon = PushedToday();
    StartNotifications();
    StopTodayNotification(Id(TodayID::Gift));
    _localNotificationsManager.Subscribe([this] { return _appInBackground; });
    _pause = _application.PauseChanged.Subscribe([this](bool paused) { OnPause(paused); });
}

void LocalNotificationsStarter::StartNotifications()
{
    if (_localNotificationsManager.Granted())
        StartDailyChallengeNotifications();
}

void LocalNotificationsStarter::CheckDailyChallengeStatus()
{
    if (!_localNotificationsManager.Granted())
        return;
    const bool pushed = PushedToday();
    // The reminder repeats by itself, so only a flip of the state needs a new schedule. It also
    // flips back: pushed on Monday it is true, and on Tuesday the dates differ and it turns false.
    if (pushed == _todayGameIsWon)
        return;
    _todayGameIsWon = pushed;
    StopTodayNotification(Id(TodayID::Daily));
    StartDailyChallengeNotifications();
}

void LocalNotificationsStarter::StartDailyChallengeNotifications()
{
    const auto now = _clock.LocalNow();
    auto fireTime = now.DateOnly() + DailyTime;
    // At 10:00 the reminder goes to 17:35 today; at 18:00, or with the flag set, it goes to 17:35
    // tomorrow.
    if (fireTime < now || _todayGameIsWon)
        fireTime = fireTime + OneDay;
    _localNotificationsManager.SendNotificationWithExplicitID(Id(TodayID::Daily),
                                                              Localize(_texts, "notifications.daily.title"),
                                                              Localize(_texts, "notifications.daily.body"), fireTime,
                                                              OneDay);
}

void LocalNotificationsStarter::CheckGiftStatus()
{
    if (_localNotificationsManager.Granted() && !_giftNotificationHelper.GiftClaimed())
        _giftNotificationHelper.StartGiftNotifications(Id(TodayID::Gift));
}

void LocalNotificationsStarter::OnPause(bool paused)
{
    _appInBackground = paused;
    if (paused)
        return CheckGiftStatus();
    CheckDailyChallengeStatus();
    StopTodayNotification(Id(TodayID::Gift));
}

bool LocalNotificationsStarter::PushedToday()
{
    const auto pushed = _dailyPush.DailyPush();
    // No push at all counts as not today; only dates are compared, so the hour plays no part.
    return pushed && pushed->Date() == _clock.LocalNow().Date();
}

} // namespace foundation
