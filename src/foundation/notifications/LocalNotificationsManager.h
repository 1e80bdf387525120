#pragma once

#include "engine/core/Event.h"
#include "engine/services/Application.h"
#include "engine/services/IClock.h"
#include "engine/services/INotifications.h"
#include "foundation/notifications/ILocalNotifications.h"

#include <cassert>
#include <memory>
#include <vector>

namespace foundation
{

/// The game's one entry to the reminders for the whole run. Shown reminders are cleared when it starts and
/// whenever the app loses the focus; scheduled ones stay.
class LocalNotificationsManager
{
public:
    LocalNotificationsManager(engine::INotifications& service, const engine::IClock& clock,
                              engine::Application& application);

    /// The start hook: connects to the platform's service and clears the shown reminders.
    void Initialize();
    void ClearApplicationBadge() { _platform.CancelAllShown(); }

    [[nodiscard]] bool Granted() { return Service().Granted(); }
    void RemoveAllNotifications() { Service().RemoveAllNotifications(); }
    void SendNotification(const std::string& title, const std::string& text, engine::DateTime fireTime,
                          std::optional<ILocalNotifications::Interval> repeatInterval = std::nullopt)
    {
        Service().SendNotification(title, text, fireTime, repeatInterval);
    }
    void SendNotificationWithExplicitID(int id, const std::string& title, const std::string& text,
                                        engine::DateTime fireTime,
                                        std::optional<ILocalNotifications::Interval> repeatInterval = std::nullopt)
    {
        Service().SendNotificationWithExplicitID(id, title, text, fireTime, repeatInterval);
    }
    void RemoveNotificationsWithExplicitID(const std::vector<int>& ids);
    void Subscribe(std::function<bool()> checkAppInBackground) { Service().Subscribe(std::move(checkAppInBackground)); }

private:
    /// The service is there from `Initialize` on; a call before it is a programming error.
    ILocalNotifications& Service()
    {
        assert(_notificationService && "reminders used before the manager was initialised");
        return *_notificationService;
    }

    engine::INotifications& _platform;
    const engine::IClock& _clock;
    engine::Application& _application;
    std::unique_ptr<ILocalNotifications> _notificationService;
    engine::Subscription _focus;
};

} // namespace foundation
