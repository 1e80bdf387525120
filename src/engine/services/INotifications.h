#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <chrono>
#include <optional>
#include <string>

namespace engine
{

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
};

struct Notification
{
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime; // UTC; in the engine's own time, which reaches every year a clock can show
    std::optional<std::chrono::seconds> repeatInterval; // shown again after each interval until cancelled
    std::string smallIcon; // the platform's icon resource by name; a platform without one shows its own
    std::string group;     // shown reminders of one group are stacked together

    /// Moves a repeating reminder that is due by `now` to its first repeat after `now`, in one step however far
    /// the clock has jumped; a reminder without a repeat, or not yet due, keeps its time.
    void RepeatAfter(DateTime now)
    {
        if (!repeatInterval || repeatInterval->count() <= 0 || fireTime > now)
            return;
        const DateTime::Ticks interval = *repeatInterval;
        fireTime = fireTime + interval * ((now - fireTime) / interval + 1);
    }
};

/// Local reminders. A reminder that falls due while the game runs is shown, and `Received` is raised with
/// its id. Without a notification service the calls are accepted and nothing is shown.
class INotifications
{
public:
    virtual ~INotifications() = default;

    virtual void CreateChannel(const NotificationChannel& channel) = 0;
    /// Schedules it; one with the same id replaces the earlier one.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0; // the scheduled and the shown one of that id
    virtual void CancelAll() = 0;    // every scheduled and every shown one
    virtual void CancelAllShown() = 0;
    [[nodiscard]] virtual Event<int>& Received() = 0;

    /// Shows the reminders that have fallen due by `now`. The engine calls it each frame with its clock.
    virtual void Update(DateTime now) = 0;
};

} // namespace engine
