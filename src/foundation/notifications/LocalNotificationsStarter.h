#pragma once

#include "engine/core/Event.h"
#include "engine/resources/Localization.h"
#include "engine/services/Application.h"
#include "engine/services/IClock.h"
#include "foundation/notifications/GiftNotificationHelper.h"
#include "foundation/notifications/IDailyPush.h"
#include "foundation/notifications/LocalNotificationsManager.h"

namespace foundation {

/// Schedules the game scene's reminders: the daily reminder at 17:35 local time every day, moved to the
/// next day once Play was pressed on the calendar's current month today, and the gift reminder while the
/// app is in the background.
class LocalNotificationsStarter
{
public:
    enum class TodayID
    {
        Daily = 100,
        Gift = 101,
    };

    LocalNotificationsStarter(LocalNotificationsManager& notifications, GiftNotificationHelper& gift,
                              IDailyPush& dailyPush, const engine::Localization& texts, const engine::IClock& clock,
                              engine::Application& application);

    /// The start hook of the game scene.
    void Initialize();
    void StartNotifications();
    void StopTodayNotification(int id) { _localNotificationsManager.RemoveNotificationsWithExplicitID({id}); }
    /// Schedules the daily reminder anew when the daily state changed since the last check; the calendar's
    /// Play calls it too.
    void CheckDailyChallengeStatus();
    void StartDailyChallengeNotifications();
    void CheckGiftStatus();

private:
    void OnPause(bool paused);
    [[nodiscard]] bool PushedToday();

    LocalNotificationsManager& _localNotificationsManager;
    GiftNotificationHelper& _giftNotificationHelper;
    IDailyPush& _dailyPush;
    const engine::Localization& _texts;
    const engine::IClock& _clock;
    engine::Application& _application;
    engine::Subscription _pause;
    bool _todayGameIsWon = false;
    bool _appInBackground = false;
};

} // namespace foundation
