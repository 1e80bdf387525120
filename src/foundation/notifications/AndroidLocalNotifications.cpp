/*
 * Schedules reminders with the notification service and remembers the repeating ones by id. That
 * memory lets a reminder delivered in the foreground be cancelled without ending its series.
 * Sending, removing and the delivery callback all keep it in step with the service.
 */
#include "foundation/notifications/AndroidLocalNotifications.h"

namespace foundation
{

AndroidLocalNotifications::AndroidLocalNotifications(engine::INotifications& service, const engine::IClock& clock)
    : _service(service), _clock(clock)
{
    // The channel is created before anything is sent, as each notification names it by
    // `channelID`.
    _service.CreateChannel({channelID, "Caldrane Channel", "Generic notifications"});
}

void AndroidLocalNotifications::SendNotification(const std::string& title, const std::string& text,
                                                 engine::DateTime fireTime, std::optional<Interval> repeatInterval)
{
    SendNotificationWithExplicitID(_nextId++, title, text, fireTime, repeatInterval);
}

void AndroidLocalNotifications::SendNotificationWithExplicitID(int id, const std::string& title,
                                                               const std::string& text, engine::DateTime fireTime,
                                                               std::optional<Interval> repeatInterval)
{
    engine::Notification notification{id, channelID, title, text, {}, std::nullopt, iconName, channelID};
    // Callers give local time while the service gets UTC: with an offset of +2 hours, 10:00
    // becomes 08:00.
    notification.fireTime = fireTime.WithKind(engine::DateTimeKind::Local).ToUtc(_clock.UtcOffset());
    if (repeatInterval)
        notification.repeatInterval = std::chrono::duration_cast<std::chrono::seconds>(*repeatInterval);
    _service.Schedule(notification);
    // Sending an id again replaces its remembered repeat, and a one-off send forgets it; otherwise
    // a later foreground delivery would bring the old series back.
    if (repeatInterval)
        _repeating[id] = notification;
    else
        _repeating.erase(id);
}

void AndroidLocalNotifications::RemoveAllNotifications()
{
    _service.CancelAll();
    _repeating.clear();
}

void AndroidLocalNotifications::RemoveNotificationWithExplicitID(int id)
{
    Remove(id, false);
}

void AndroidLocalNotifications::Remove(int id, bool keepRepeats)
{
    // Cancelling comes before the new schedule below, since both use the same id and the reverse
    // order would cancel the new one.
    _service.Cancel(id);
    const auto found = _repeating.find(id);
    if (found == _repeating.end())
        return;
    if (keepRepeats)
    {
        // the service cancels the schedule with the shown reminder: the next repeat is scheduled again
        found->second.RepeatAfter(_clock.UtcNow());
        _service.Schedule(found->second);
    }
    else
        _repeating.erase(found);
}

void AndroidLocalNotifications::Subscribe(std::function<bool()> checkAppInBackground)
{
    // The callback captures `this`, so this object must not be destroyed or moved while the
    // subscription is active.
    _received = _service.Received().Subscribe([this, check = std::move(checkAppInBackground)](int id) {
        if (!check())
            Remove(id, true);
    });
}

} // namespace foundation
