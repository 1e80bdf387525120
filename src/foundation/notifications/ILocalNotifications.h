#pragma once

#include "engine/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace foundation
{

/// The device's local reminders as the game uses them. Fire times are local date and time.
class ILocalNotifications
{
public:
    using Interval = engine::DateTime::Ticks;

    virtual ~ILocalNotifications() = default;

    /// Whether reminders may be scheduled.
    [[nodiscard]] virtual bool Granted() = 0;
    virtual void SendNotification(const std::string& title, const std::string& text, engine::DateTime fireTime,
                                  std::optional<Interval> repeatInterval) = 0;
    virtual void SendNotificationWithExplicitID(int id, const std::string& title, const std::string& text,
                                                engine::DateTime fireTime, std::optional<Interval> repeatInterval) = 0;
    /// Every scheduled and every shown reminder.
    virtual void RemoveAllNotifications() = 0;
    /// The scheduled and the shown reminder of that id.
    virtual void RemoveNotificationWithExplicitID(int id) = 0;
    /// From now on a reminder delivered while `checkAppInBackground` answers false is removed at once.
    virtual void Subscribe(std::function<bool()> checkAppInBackground) = 0;
};

} // namespace foundation
