/*
 * Stands in for the platform's reminders with no state and empty bodies, so the calling code runs
 * its whole path unchanged.
 */
#pragma once

#include "foundation/notifications/ILocalNotifications.h"

namespace foundation {

/// Reminders for running without a device: granted, and nothing happens.
class SimulatorLocalNotifications final : public ILocalNotifications
{
public:
    [[nodiscard]] bool Granted() override { return true; }
    void SendNotification(const std::string&, const std::string&, engine::DateTime, std::optional<Interval>) override {}
    void SendNotificationWithExplicitID(int, const std::string&, const std::string&, engine::DateTime,
                                        std::optional<Interval>) override
    {
    }
    void RemoveAllNotifications() override {}
    void RemoveNotificationWithExplicitID(int) override {}
    // The check is dropped without being called, as no reminder is ever delivered here.
    void Subscribe(std::function<bool()>) override {}
};

} // namespace foundation
