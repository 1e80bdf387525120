/*
 * Turns local fire times into the UTC schedules handed to the platform service, and keeps a copy
 * of each repeating one by id. The copy is needed when a reminder arrives with the app in front:
 * cancelling it also ends its repeats, so the rest is scheduled again from the copy.
 */
#include "foundation/notifications/PlatformLocalNotifications.h"

namespace foundation {

PlatformLocalNotifications::PlatformLocalNotifications(engine::INotifications& service, const engine::IClock& clock)
    : _service(service), _clock(clock)
{
    _service.CreateChannel({channelID, "Caldrane Channel", "Generic notifications"});
}

void PlatformLocalNotifications::SendNotification(const std::string& title, const std::string& text,
                                                  engine::DateTime fireTime, std::optional<Interval> repeatInterval)
{
    SendNotificationWithExplicitID(_nextId++, title, text, fireTime, repeatInterval);
}

void PlatformLocalNotifications::SendNotificationWithExplicitID(int id, const std::string& title,
                                                                const std::string& text, engine::DateTime fireTime,
                                                                std::optional<Interval> repeatInterval)
{
    engine::Notification notification{id, channelID, title, text, {}, std::nullopt};
    // The time is taken as local whatever kind it carries, with the offset in force now: 17:35 at
    // two hours ahead of UTC is scheduled as 15:35 UTC.
    const auto utc = fireTime.WithKind(engine::DateTimeKind::Local).ToUtc(_clock.UtcOffset());
    notification.fireTime = std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc.ToSysTime());
    if (repeatInterval)
        notification.repeatInterval = std::chrono::duration_cast<std::chrono::seconds>(*repeatInterval);
    _service.Schedule(notification);
    // An id reused for a one-time reminder must lose its old copy, or a later delivery would bring
    // the earlier repeat back.
    if (repeatInterval)
        _repeating[id] = notification;
    else
        _repeating.erase(id);
}

void PlatformLocalNotifications::RemoveAllNotifications()
{
    _service.CancelAll();
    _repeating.clear();
}

void PlatformLocalNotifications::RemoveNotificationWithExplicitID(int id)
{
    Remove(id, false);
}

void PlatformLocalNotifications::Remove(int id, bool keepRepeats)
{
    _service.Cancel(id);
    const auto found = _repeating.find(id);
    if (found == _repeating.end())
        return;
    if (keepRepeats)
    {
        // the service cancels the schedule with the shown reminder: the next repeat is scheduled again
        const auto now = _clock.UtcNow().ToSysTime();
        // Steps past missed repeats to the first one strictly after now: due daily at 15:35 and
        // handled at 15:36, it moves to 15:35 the next day. The loop relies on an interval above
        // zero.
        while (found->second.fireTime <= now)
            found->second.fireTime += *found->second.repeatInterval;
        _service.Schedule(found->second);
    }
    else
        _repeating.erase(found);
}

void PlatformLocalNotifications::Subscribe(std::function<bool()> checkAppInBackground)
{
    _received = _service.Received().Subscribe([this, check = std::move(checkAppInBackground)](int id) {
        if (!check())
            Remove(id, true);
    });
}

} // namespace foundation
