/*
 * Creates the platform's notification service on `Initialize` and clears the application badge
 * then and whenever focus is lost. Removal by id is passed on to that service one id at a time.
 */
#include "foundation/notifications/LocalNotificationsManager.h"

#include "foundation/notifications/PlatformLocalNotifications.h"

namespace foundation
{

LocalNotificationsManager::LocalNotificationsManager(engine::INotifications& service, const engine::IClock& clock,
                                                     engine::Application& application)
    : _platform(service), _clock(clock), _application(application)
{
}

void LocalNotificationsManager::Initialize()
{
    _notificationService = std::make_unique<PlatformLocalNotifications>(_platform, _clock);
    ClearApplicationBadge();
    // Only losing focus clears the badge; gaining it does nothing. The callback uses `this`, so
    // the manager must outlive the subscription.
    _focus = _application.FocusChanged.Subscribe([this](bool focused) {
        if (!focused)
            ClearApplicationBadge();
    });
}

void LocalNotificationsManager::RemoveNotificationsWithExplicitID(const std::vector<int>& ids)
{
    for (const int id : ids)
        Service().RemoveNotificationWithExplicitID(id);
}

} // namespace foundation
