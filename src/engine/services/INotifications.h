#pragma once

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
    std::chrono::system_clock::time_point fireTime;
    std::optional<std::chrono::seconds> repeatInterval; // shown again after each interval until cancelled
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
    virtual void Update(std::chrono::system_clock::time_point now) = 0;
};

} // namespace engine
