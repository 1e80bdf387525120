#pragma once

#include "engine/core/Event.h"
#include "engine/services/IClock.h"
#include "engine/services/INotifications.h"
#include "foundation/notifications/ILocalNotifications.h"

#include <map>

namespace foundation {

/// The reminders on the platform's notification service, all on the game's one channel.
class PlatformLocalNotifications final : public ILocalNotifications
{
public:
    static constexpr const char* channelID = "Caldrane-channel";

    /// Registers the channel.
    PlatformLocalNotifications(engine::INotifications& service, const engine::IClock& clock);

    /// Always true: whether the system lets reminders through is decided outside the game.
    [[nodiscard]] bool Granted() override { return true; }
    void SendNotification(const std::string& title, const std::string& text, engine::DateTime fireTime,
                          std::optional<Interval> repeatInterval) override;
    void SendNotificationWithExplicitID(int id, const std::string& title, const std::string& text,
                                        engine::DateTime fireTime, std::optional<Interval> repeatInterval) override;
    void RemoveAllNotifications() override;
    void RemoveNotificationWithExplicitID(int id) override;
    /// A repeating reminder removed this way keeps its later repeats: only the one just delivered goes.
    void Subscribe(std::function<bool()> checkAppInBackground) override;

private:
    void Remove(int id, bool keepRepeats);

    std::map<int, engine::Notification> _repeating; // what was scheduled with a repeat, by id
    engine::INotifications& _service;
    const engine::IClock& _clock;
    engine::Subscription _received;
    int _nextId = 1000; // for reminders sent without an id; far from the game's own ids
};

} // namespace foundation
