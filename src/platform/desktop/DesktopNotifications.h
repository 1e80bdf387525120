#pragma once

#include "engine/core/Log.h"
#include "engine/services/INotifications.h"

#include <filesystem>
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
    /// `icons`: the folder of the reminders' icon pictures, named after the icon with ".png".
    explicit DesktopNotifications(engine::Log& log, bool showOnDesktop = true, std::filesystem::path icons = {});
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void CreateChannel(const engine::NotificationChannel& channel) override;
    void Schedule(const engine::Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void CancelAllShown() override;
    [[nodiscard]] engine::Event<int>& Received() override { return _received; }
    void Update(engine::DateTime now) override;

    /// What is scheduled, by id, for the driver and the tests.
    [[nodiscard]] const std::map<int, engine::Notification>& Scheduled() const { return _scheduled; }
    /// The picture of the reminder's icon; empty when it names none or the folder lacks it (the desktop's own).
    [[nodiscard]] std::filesystem::path IconFile(const engine::Notification& notification) const;

private:
    void Show(const engine::Notification& notification);
    void Close(int id);

    engine::Log& _log;
    bool _available;
    std::filesystem::path _icons;
    std::map<int, engine::Notification> _scheduled;
    std::map<int, void*> _shown; // the daemon's notification objects by id
    std::set<int> _cancelled;    // during this update, so that a reminder cancelled by a handler is not shown
    engine::Event<int> _received;
};

} // namespace platform::desktop
