/*
 * Checks reminders against times handed to Update, so no test waits for a real clock. Scheduled
 * reminders that have fallen due are announced through Received, whose handlers may change the
 * schedule while it is being worked through.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform::desktop
{
namespace
{

using namespace std::chrono_literals;

TEST(DesktopNotifications, RemindersFallDueRepeatAndCanBeCancelledWhenReceived)
{
    support::RecordingLogSink sink;
    engine::Log log(sink);
    DesktopNotifications notifications(log, false);
    const auto start = engine::DateTime::FromParts(2026, 3, 28, 9, 0, 0, engine::DateTimeKind::Utc);
    notifications.Schedule({100, "c", "daily", "play", start + 1h, std::chrono::seconds(24h), {}, {}});
    // Without a repeat interval the reminder is dropped once it has been received.
    notifications.Schedule({101, "c", "gift", "come back", start + 2h, std::nullopt, {}, {}});
    notifications.Schedule({102, "c", "broken", "no interval", start + 3h, 0s, {}, {}});
    std::vector<int> received;
    auto subscription = notifications.Received().Subscribe([&](int id) {
        received.push_back(id);
        if (id == 101)
            notifications.Cancel(102); // a handler may cancel another reminder due in the same frame
    });
    notifications.Update(start);
    EXPECT_TRUE(received.empty());
    // All three are due by now, at one, two and three hours. The handler for 101 runs before 102
    // is reached, so 102 must be looked up again and not taken from a list made earlier.
    notifications.Update(start + 5h);
    EXPECT_EQ(received, (std::vector{100, 101})); // not 102, cancelled by the handler
    EXPECT_EQ(notifications.Scheduled().size(), 1u);
    // The next time is counted from the planned hour, 1 + 24, and not from the late update at hour
    // 5, which would give 29.
    EXPECT_EQ(notifications.Scheduled().at(100).fireTime, start + 25h); // once a day from its first time
    notifications.Update(start + 50h);                                  // two days missed: shown once
    EXPECT_EQ(received, (std::vector{100, 101, 100}));
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(sink.lines.empty());
}

TEST(DesktopNotifications, AReminderShowsTheIconPictureItNamesWhenThereIsOne)
{
    support::RecordingLogSink sink;
    engine::Log log(sink);
    const support::TempFolder icons;
    // The content is no real picture: only a file with the name plus ".png" has to exist.
    std::ofstream(icons / "icon_small.png") << "png";
    const DesktopNotifications notifications(log, false, icons.Path());
    engine::Notification reminder;
    reminder.smallIcon = "icon_small";
    EXPECT_EQ(notifications.IconFile(reminder), icons / "icon_small.png");
    reminder.smallIcon = "icon_large";
    EXPECT_TRUE(notifications.IconFile(reminder).empty());
    reminder.smallIcon.clear();
    EXPECT_TRUE(notifications.IconFile(reminder).empty());
    // With no icon folder given, even a named icon yields an empty path.
    EXPECT_TRUE(DesktopNotifications(log, false).IconFile({.smallIcon = "icon_small"}).empty());
}

} // namespace
} // namespace platform::desktop
