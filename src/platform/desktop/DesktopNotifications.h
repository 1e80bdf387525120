#pragma once

#include "engine/core/Log.h"
#include "engine/services/INotifications.h"

#include <map>
#include <set>

namespace platform::desktop
{

/// Reminders shown as desktop notifications while the game runs. Without a notification daemon the first
/// attempt to show one says so in the log, and the rest are dropped quietly.
class DesktopNotifications final : public engine::INotifications
{
public:
    /// `showOnDesktop` false: reminders fall due and are received, but the desktop is left alone (the driver).
    explicit DesktopNotifications(engine::Log& log, bool showOnDesktop = true);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void CreateChannel(const engine::NotificationChannel& channel) override;
    void Schedule(const engine::Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void CancelAllShown() override;
    [[nodiscard]] engine::Event<int>& Received() override { return _received; }
    void Update(std::chrono::system_clock::time_point now) override;

    /// What is scheduled, by id, for the driver and the tests.
    [[nodiscard]] const std::map<int, engine::Notification>& Scheduled() const { return _scheduled; }

private:
    void Show(const engine::Notification& notification);
    void Close(int id);

    engine::Log& _log;
    bool _available;
    std::map<int, engine::Notification> _scheduled;
    std::map<int, void*> _shown; // the daemon's notification objects by id
    std::set<int> _cancelled;    // during this update, so that a reminder cancelled by a handler is not shown
    engine::Event<int> _received;
};

} // namespace platform::desktop
