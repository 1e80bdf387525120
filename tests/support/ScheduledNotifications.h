#pragma once

#include "engine/services/INotifications.h"

#include <chrono>
#include <map>
#include <vector>

namespace support
{

/// The notification service in memory: what is scheduled, what is shown, and a way to let the clock reach
/// them. `Update(now)` shows each reminder due by `now` and raises `Received` for it, as the platform does
/// while the game runs; a repeating one is scheduled again one interval later.
class ScheduledNotifications final : public engine::INotifications
{
public:
    void CreateChannel(const engine::NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const engine::Notification& notification) override { scheduled[notification.id] = notification; }
    void Cancel(int id) override
    {
        scheduled.erase(id);
        shown.erase(id);
    }
    void CancelAll() override
    {
        scheduled.clear();
        shown.clear();
    }
    void CancelAllShown() override { shown.clear(); }
    [[nodiscard]] engine::Event<int>& Received() override { return _received; }

    void Update(engine::DateTime now) override
    {
        std::vector<int> due;
        for (const auto& [id, notification] : scheduled)
            if (notification.fireTime <= now)
                due.push_back(id);
        for (const int id : due)
        {
            auto notification = scheduled.at(id);
            if (notification.repeatInterval)
                scheduled[id].fireTime = notification.fireTime + *notification.repeatInterval;
            else
                scheduled.erase(id);
            shown[id] = notification;
            _received.Raise(id);
        }
    }

    std::vector<engine::NotificationChannel> channels;
    std::map<int, engine::Notification> scheduled;
    std::map<int, engine::Notification> shown;

private:
    engine::Event<int> _received;
};

} // namespace support
