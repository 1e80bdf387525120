/*
 * Drives the daily and gift reminders through a simulated day, or several, and reads back what
 * ended up scheduled or shown on a fake platform. The fixture owns a hand-turned clock, and the
 * manager, the gift helper and the starter share it along with the application object. Tests set a
 * local time, start the scene, then change focus, pause or move the clock; calling the platform's
 * Update delivers what has fallen due. Time never passes by itself, so the order of clock changes
 * and application events in a test is the scenario.
 */
#include "foundation/notifications/LocalNotificationsStarter.h"
#include "foundation/notifications/SimulatorLocalNotifications.h"
#include "support/ManualClock.h"
#include "support/RecordingLogSink.h"
#include "support/ScheduledNotifications.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace foundation
{
namespace
{

using namespace std::chrono_literals;
using engine::DateTime;
using engine::DateTimeKind;

// The ids under which the two reminders are found in the platform's scheduled and shown maps.
constexpr int Daily = 100;
constexpr int Gift = 101;

class Completed : public ICompletedDeals
{
public:
    int DealsCompleted() override { return deals; }
    int deals = 0;
};

// Holds the local date of the last daily play, or nothing if there was none; tests write it
// directly.
class Pushed : public IDailyPush
{
public:
    std::optional<DateTime> DailyPush() override { return date; }
    std::optional<DateTime> date;
};

/// The game scene's reminders on a hand-turned clock, in a zone two hours ahead of UTC.
class Reminders : public ::testing::Test
{
protected:
    Reminders()
    {
        std::filesystem::create_directories(assets / "Texts");
        // The gift body has two forms: body_1 for several missing deals and body_2 for exactly
        // one, with the count filling {0}. The file has to exist before SetLanguage loads it.
        std::ofstream(assets / "Texts/en.json") << R"({
            "notifications.daily.title": "Daily challenge", "notifications.daily.body": "A new deal waits",
            "notifications.gift.title": "Your gift", "notifications.gift.body_1": "{0} deals to go",
            "notifications.gift.body_2": "{0} deal to go"})";
        texts.SetLanguage("en");
    }

    /// Starts the scene at a local time.
    void StartAt(int day, int hour, int minute = 0)
    {
        // The clock is set first because the starter picks the day of the first daily reminder
        // from the current time.
        SetLocal(day, hour, minute);
        manager.Initialize();
        starter.Initialize();
    }

    void SetLocal(int day, int hour, int minute = 0)
    {
        // The clock runs in UTC, so the local time is shifted by the offset: 09:00 local is stored
        // as 07:00 UTC.
        clock.SetUtcNow(DateTime::FromParts(2026, 3, day, hour, minute, 0, DateTimeKind::Local).ToUtc(offset));
    }

    // at() throws when the id is not scheduled, so a missing reminder fails the test here instead
    // of comparing a default time.
    [[nodiscard]] DateTime LocalFireTime(int id) const { return platform.scheduled.at(id).fireTime.ToLocal(offset); }

    static DateTime Local(int day, int hour, int minute = 0)
    {
        return DateTime::FromParts(2026, 3, day, hour, minute, 0, DateTimeKind::Local);
    }

    // Stamps the clock's current local date, so the clock must already stand on the day of play.
    void PressPlayToday() { pushed.date = clock.LocalNow().DateOnly(); }

    // The members are declared in dependency order: each one is built from those above it and is
    // destroyed before them. Moving one up would pass on something not yet constructed.
    const std::chrono::minutes offset{120};
    support::TempFolder assets;
    support::RecordingLogSink sink;
    engine::Log log{sink};
    engine::Localization texts{log, assets.Path()};
    support::ManualClock clock{DateTime::FromParts(2026, 3, 10, 7, 0, 0, DateTimeKind::Utc), offset};
    support::ScheduledNotifications platform;
    engine::Application application;
    Completed completed;
    Pushed pushed;
    LocalNotificationsManager manager{platform, clock, application};
    GiftNotificationHelper gift{completed, manager, texts, clock};
    LocalNotificationsStarter starter{manager, gift, pushed, texts, clock, application};
};

TEST_F(Reminders, TheChannelIsRegisteredAndShownRemindersAreClearedAtStartAndOnFocusLoss)
{
    // An id that neither reminder uses, so the start must clear whatever is shown, not just its
    // own entries.
    platform.shown[7] = {};
    StartAt(10, 9);
    ASSERT_EQ(platform.channels.size(), 1U);
    EXPECT_EQ(platform.channels[0].id, "Caldrane-channel");
    EXPECT_EQ(platform.channels[0].name, "Caldrane Channel");
    EXPECT_TRUE(platform.shown.empty());

    platform.shown[8] = {};
    application.SetFocused(false);
    EXPECT_TRUE(platform.shown.empty());
    // Losing focus clears what is shown but leaves the schedule alone.
    EXPECT_TRUE(platform.scheduled.contains(Daily));
}

TEST_F(Reminders, AMorningStartRemindsToday)
{
    StartAt(10, 9);
    // 09:00 is before the daily time of 17:35, so the first reminder still falls on the same day.
    EXPECT_EQ(LocalFireTime(Daily), Local(10, 17, 35));
    const auto& daily = platform.scheduled.at(Daily);
    EXPECT_EQ(daily.repeatInterval, std::chrono::seconds(24h));
    EXPECT_EQ(daily.channel, "Caldrane-channel");
    EXPECT_EQ(daily.group, "Caldrane-channel");
    EXPECT_EQ(daily.smallIcon, "icon_small");
    EXPECT_EQ(daily.title, "Daily challenge");
    EXPECT_EQ(daily.text, "A new deal waits");
    // Starting does not schedule the gift reminder; it appears when the application is paused.
    EXPECT_FALSE(platform.scheduled.contains(Gift));
}

TEST_F(Reminders, AnEveningStartRemindsTomorrow)
{
    StartAt(10, 18);
    EXPECT_EQ(LocalFireTime(Daily), Local(11, 17, 35));
}

TEST_F(Reminders, AStartAfterTodaysDailyPlayRemindsTomorrow)
{
    // The play date is in place before the scene starts, so 17:35 today is skipped although it is
    // still ahead.
    SetLocal(10, 9);
    PressPlayToday();
    StartAt(10, 9);
    EXPECT_EQ(LocalFireTime(Daily), Local(11, 17, 35));
}

TEST_F(Reminders, PlayOnTheCalendarMovesTheReminderOnceADay)
{
    StartAt(10, 9);
    PressPlayToday();
    starter.CheckDailyChallengeStatus();
    EXPECT_EQ(LocalFireTime(Daily), Local(11, 17, 35));
    platform.scheduled.at(Daily).title = "marked"; // a second check the same day schedules nothing anew
    starter.CheckDailyChallengeStatus();
    EXPECT_EQ(platform.scheduled.at(Daily).title, "marked");
}

TEST_F(Reminders, ComingBackOnALaterDayRemindsAgainFromThen)
{
    StartAt(10, 9);
    PressPlayToday();
    starter.CheckDailyChallengeStatus();
    application.SetPaused(true);
    // The clock moves while the application is paused, so only the resume can notice the new day.
    // The last play was on the 10th, so on the 12th at 08:00 the same day is due again.
    SetLocal(12, 8);
    application.SetPaused(false);
    EXPECT_EQ(LocalFireTime(Daily), Local(12, 17, 35));

    PressPlayToday();
    starter.CheckDailyChallengeStatus();
    application.SetPaused(true);
    // At 20:00 on the 13th the daily time has already passed, so the reminder goes to the 14th
    // even though nothing was played on the 13th.
    SetLocal(13, 20);
    application.SetPaused(false);
    EXPECT_EQ(LocalFireTime(Daily), Local(14, 17, 35));
}

TEST_F(Reminders, TheGiftReminderCountsTheDealsStillMissing)
{
    StartAt(10, 9);
    // The target is three deals and the text shows what is left: with 2 completed, 3 - 2 = 1,
    // which selects the singular form.
    const std::vector<std::pair<int, const char*>> cases{
        {0, "3 deals to go"}, {1, "2 deals to go"}, {2, "1 deal to go"}};
    for (const auto& [deals, text] : cases)
    {
        completed.deals = deals;
        application.SetPaused(true);
        ASSERT_TRUE(platform.scheduled.contains(Gift)) << deals;
        EXPECT_EQ(platform.scheduled.at(Gift).text, text);
        EXPECT_EQ(platform.scheduled.at(Gift).title, "\xF0\x9F\xA5\xBA Your gift");
        // Resuming cancels the gift reminder, so each round shows that the next pause schedules it
        // afresh with the current count.
        application.SetPaused(false);
        EXPECT_FALSE(platform.scheduled.contains(Gift));
    }
    // With three deals done nothing is missing, so the pause schedules no gift reminder at all.
    completed.deals = 3;
    application.SetPaused(true);
    EXPECT_FALSE(platform.scheduled.contains(Gift));
}

TEST_F(Reminders, TheGiftReminderFiresADayAfterLeavingAndRepeatsUntilTheReturn)
{
    StartAt(10, 9);
    SetLocal(10, 10);
    application.SetPaused(true);
    EXPECT_EQ(LocalFireTime(Gift), Local(11, 10));

    // One minute short of a full day after the pause, so nothing may be delivered yet. The further
    // 60 seconds reach 10:00 on the 11th exactly, which already counts as due.
    clock.Advance(24 * 3600 - 60);
    platform.Update(clock.UtcNow());
    EXPECT_FALSE(platform.shown.contains(Gift));
    clock.Advance(60);
    platform.Update(clock.UtcNow());
    EXPECT_TRUE(platform.shown.contains(Gift)); // in the background a delivered reminder stays
    EXPECT_EQ(LocalFireTime(Gift), Local(12, 10));

    // Coming back removes both the pending repeat and the reminder already on show.
    application.SetPaused(false);
    EXPECT_FALSE(platform.scheduled.contains(Gift));
    EXPECT_FALSE(platform.shown.contains(Gift));
}

TEST_F(Reminders, AReminderDeliveredInTheForegroundIsRemovedAtOnceAndStillRepeats)
{
    StartAt(10, 9);
    // Exactly the fire time, with the application still in front. A day later the same reminder
    // falls due while paused, and then it must stay on show.
    SetLocal(10, 17, 35);
    platform.Update(clock.UtcNow());
    EXPECT_FALSE(platform.shown.contains(Daily));
    EXPECT_EQ(LocalFireTime(Daily), Local(11, 17, 35));
    clock.Advance(24 * 3600);
    application.SetPaused(true);
    platform.Update(clock.UtcNow());
    EXPECT_TRUE(platform.shown.contains(Daily));
}

// The reminders live in the engine's own time, so a clock at either end of the calendar, far past the year where
// nanoseconds since 1970 end, schedules, delivers and repeats them like any other day.
TEST_F(Reminders, RemindersKeepTheirTimesOnEveryClockTheCalendarHolds)
{
    // 1 and 9999 are the ends of the calendar. A signed 64-bit count of nanoseconds since 1970
    // reaches only from 1677 into 2262, so the years between cover both edges and their
    // neighbours.
    for (const int year : {1, 1677, 2261, 2262, 2263, 9999})
    {
        SCOPED_TRACE(year);
        const auto local = [year](unsigned month, unsigned day, int hour, int minute = 0) {
            return DateTime::FromParts(year, month, day, hour, minute, 0, DateTimeKind::Local);
        };
        // The last day of the year makes each daily repeat cross into the next one; for 9999 that
        // is 1 January 10000.
        const auto startUtc = local(12, 31, 9).ToUtc(offset);
        clock.SetUtcNow(startUtc);
        manager.Initialize();
        starter.Initialize();
        EXPECT_EQ(LocalFireTime(Daily), local(12, 31, 17, 35));

        clock.SetUtcNow(local(12, 31, 17, 35).ToUtc(offset));
        platform.Update(clock.UtcNow());
        EXPECT_FALSE(platform.shown.contains(Daily)); // delivered in the foreground: removed, the repeat kept
        EXPECT_EQ(LocalFireTime(Daily), DateTime::FromParts(year + 1, 1, 1, 17, 35, 0, DateTimeKind::Local));

        application.SetPaused(true);
        // The pause comes at 17:35, so the gift reminder is due at that same time a day later.
        EXPECT_EQ(LocalFireTime(Gift), local(12, 31, 17, 35).AddDays(1));
        application.SetPaused(false);
    }
    // A clock set forward by thousands of years moves a repeat to its next time in one step.
    clock.SetUtcNow(DateTime::FromParts(9999, 6, 1, 12, 0, 0).ToUtc(offset));
    starter.Initialize();
    clock.SetUtcNow(DateTime::FromParts(1, 1, 1, 0, 0, 0).ToUtc(offset));
    starter.Initialize();
    // 23:00 UTC is 01:00 local on 1 January 10000, so the next 17:35 after the jump falls on that
    // day. The daily reminder was last scheduled from year 1, so the repeat has to cross almost
    // the whole calendar.
    clock.SetUtcNow(DateTime::FromParts(9999, 12, 31, 23, 0, 0, DateTimeKind::Utc));
    platform.Update(clock.UtcNow());
    EXPECT_EQ(LocalFireTime(Daily), DateTime::FromParts(10000, 1, 1, 17, 35, 0, DateTimeKind::Local));
}

TEST_F(Reminders, TheDesktopStandInGrantsAndDoesNothing)
{
    SimulatorLocalNotifications simulator;
    EXPECT_TRUE(simulator.Granted());
    // Neither call has an expectation after it; the test passes as long as both return normally.
    simulator.SendNotificationWithExplicitID(1, "t", "x", Local(10, 9), std::nullopt);
    simulator.RemoveAllNotifications();
}

} // namespace
} // namespace foundation
