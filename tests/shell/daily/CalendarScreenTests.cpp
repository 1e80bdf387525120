/*
 * Runs the calendar screen end to end over fake services: the fixture registers its layouts,
 * instantiates the view and hands it to the views manager. The tests then win days in the store,
 * open the calendar, click nodes by name and read back texts, windows and recorded calls. Showing
 * a view is a task that advances by frames, so the helpers run frames before anything is checked.
 * The test and the screen share the store, the clock, the preferences and the input lock, so what
 * a test changes there reaches the screen under test.
 */
#include "../windows/ShellFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ads/INoAdsView.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/io/LoadingBinary.h"
#include "foundation/notifications/LocalNotificationsStarter.h"
#include "foundation/prefs/PrefsDateTime.h"
#include "shell/daily/CalendarDataLoader.h"
#include "shell/daily/CalendarDataManager.h"
#include "shell/daily/CalendarLayoutNeeds.h"
#include "shell/daily/CalendarLayouts.h"
#include "shell/daily/CalendarScreenView.h"
#include "shell/daily/DailyChallenge.h"
#include "shell/daily/DailyPush.h"
#include "shell/daily/SwipeController.h"
#include "shell/daily/TrophyRewardPopup.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "support/ScheduledNotifications.h"

#include <gtest/gtest.h>

namespace shell
{
namespace
{

using namespace std::chrono;

/// The first node of that name, depth first, that is active when `activeOnly`.
engine::Node* Named(engine::Node& node, const std::string& name, bool activeOnly)
{
    // An inactive match does not end the search: the walk goes on to its children and siblings, so
    // a hidden node earlier in the tree cannot mask a shown one with the same name.
    if (node.Name() == name && (!activeOnly || node.ActiveInHierarchy()))
        return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (auto* found = Named(node.Child(i), name, activeOnly))
            return found;
    return nullptr;
}

// One object plays both the video and the no-ads view, so a test can tell from its two records
// which of them Play led to. Neither coroutine awaits anything.
class RecordingVideos final : public foundation::IRewardedAds, public foundation::INoAdsView
{
public:
    engine::Task<foundation::RewardedVideoResult> ShowRewardedAsync(std::string placement) override
    {
        placements.push_back(std::move(placement));
        // Read when the call runs, so a test has to set `result` before the click that asks for
        // the video.
        co_return result;
    }
    engine::Task<> ShowNoAdsViewAsync() override
    {
        ++noAds;
        co_return;
    }
    engine::Task<> HideActiveViewAsync() override { co_return; }

    foundation::RewardedVideoResult result{true, true};
    std::vector<std::string> placements;
    int noAds = 0;
};

struct Completed final : foundation::ICompletedDeals
{
    int DealsCompleted() override { return 5; }
};

/// The calendar view as the game builds it, over the store, the hand-turned clock on 28 March 2026 and the
/// recording game and adverts; the onboarding was seen already.
class CalendarScreen : public testing::ShellFixture
{
protected:
    CalendarScreen()
    {
        // Without this flag the onboarding window would come first in each test; the last test
        // sets it back to 0 for that reason.
        preferences.SetInt("was-shown-onboarding", 1);
        // The manager is made ready before the starter that books through it. The reminder test
        // finds notification 100 booked as soon as this constructor is done.
        notifications.Initialize();
        reminders.Initialize();
        // One factory serves the three layouts, so the screen, its tutorial and the trophy popup
        // work on the same store, windows and input lock. The overlay state goes in as a function,
        // which lets a test flip `overlayOpen` after the view is built.
        auto needs = [this] {
            return CalendarLayoutNeeds{theme,
                                       pictures,
                                       rawInput,
                                       CalendarScreenController::Needs{
                                           loop.tasks, clock, texts, store, *viewsManager, *windows, inputManager,
                                           dailies, push.value, &game, &videos, &videos, &reminders, &adverts, nullptr},
                                       CalendarScreenView::Needs{loop.tasks, loop.tweens, preferences, inputManager,
                                                                 *viewsManager, *windows, nullptr, nullptr},
                                       7,
                                       [this] { return overlayOpen; }};
        };
        RegisterCalendarScreenLayout(scenes, needs);
        RegisterCalendarTutorialWindowLayout(scenes, needs);
        RegisterTrophyRewardPopupLayout(scenes, needs);
        calendar = scenes.Instantiate(CalendarViewPath, *root)->GetComponent<CalendarScreenView>();
        // The calendar joins the fixture's own views in one list because Play has to lead from it
        // to the game view, which the tests read as the active view. Hiding them all gives each
        // test the same start.
        std::vector<foundation::ViewBase*> all(views.begin(), views.end());
        all.push_back(calendar);
        viewsManager->SetViews(all);
        viewsManager->HideAllFast();
    }

    void Win(int from, int to)
    {
        // Both ends are included, so Win(1, 3) gives three won days. The month is March 2026
        // whatever the clock says.
        auto& march = store.GetCalendarData(2026, 3);
        for (int day = from; day <= to; ++day)
            march.SetCompletedDay(day);
    }

    /// Opens the calendar and runs it until it is still.
    void Open(CalendarScreenContext context)
    {
        auto show =
            viewsManager->ShowCalendarView(context.fromDaily, context.isReplayGame, context.resetCalendarPointer);
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on
        // with the calendar not fully open.
        ASSERT_TRUE(Finish(show, 600));
        Settle();
    }
    void Settle(int frames = 120)
    {
        // A fixed number of frames, not a wait for a condition: an animation that lasts longer
        // than this would be checked halfway.
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    void Click(const std::string& name)
    {
        auto* node = Named(*root, name, true);
        ASSERT_NE(node, nullptr) << name;
        // The event is raised directly and not through a touch, so a click that works here says
        // nothing about the input lock; the tests ask inputManager for that.
        node->GetComponent<engine::Button>()->OnClick.Raise();
        Settle();
    }
    [[nodiscard]] bool Active(const std::string& name) const { return Named(*root, name, true) != nullptr; }
    [[nodiscard]] std::string TextOf(const std::string& name) const
    {
        auto* node = Named(*root, name, true);
        // The marker text makes a missing node show up as a readable mismatch in the comparison
        // instead of a null access.
        if (!node)
            return "(" + name + " not shown)";
        return node->GetComponentInChildren<engine::Text>()->Content();
    }
    [[nodiscard]] bool RewardShown() const
    {
        // The emptiness check has to come first, as back() on an empty list is undefined. Only the
        // window opened last is looked at.
        return !windows->OpenWindows().empty() &&
               dynamic_cast<TrophyRewardPopup*>(windows->OpenWindows().back()) != nullptr;
    }

    // Members are built in the order of declaration and the later ones take the earlier by
    // reference: files, binary, loader, store. Moving one up would hand out something not yet
    // built.
    support::MemoryPreferences preferences;
    support::MemoryFiles files;
    support::ManualClock clock;
    foundation::LoadingBinary binary{files};
    CalendarDataLoader loader{binary, log};
    CalendarDataManager store{loader};
    // The request is answered with nothing, so each deal number comes from the date, such as
    // 20260328 for 28 March 2026.
    DailyChallenge dailies{[](float, auto completion) { completion(std::nullopt); }};
    DailyPushDate push{preferences, clock};
    support::ScheduledNotifications platform;
    engine::Application application;
    foundation::LocalNotificationsManager notifications{platform, clock, application};
    Completed completed;
    foundation::GiftNotificationHelper gift{completed, notifications, texts, clock};
    foundation::LocalNotificationsStarter reminders{notifications, gift, push, texts, clock, application};
    RecordingVideos videos;
    bool overlayOpen = false;
    CalendarScreenView* calendar = nullptr;
};

TEST_F(CalendarScreen, OpensOnTodayWithItsProgressAndPlaysItAfterTheInterstitial)
{
    Win(1, 3);
    Open({false, false, true});
    EXPECT_EQ(TextOf("monthTitle"), "March 2026");
    EXPECT_EQ(TextOf("totalProgressText"), "3/31");
    EXPECT_TRUE(Active("day28") && !Active("day32"));
    EXPECT_FALSE(Active("dailyStamp"));
    Click("playButton");
    EXPECT_EQ(adverts.placements, std::vector<std::string>{"gameStartDaily"});
    // Guards the index below: size() is unsigned, so size() - 2 would wrap round on a list of
    // fewer than two calls.
    ASSERT_GE(game.calls.size(), 3U);
    EXPECT_EQ(game.calls[game.calls.size() - 2], "prepare daily 2026-03-28 20260328");
    EXPECT_EQ(game.calls.back(), "start daily 20260328");
    EXPECT_EQ(viewsManager->ActiveView()->GetViewType(), foundation::ViewType::Game);
    EXPECT_TRUE(inputManager.Unlocked());
    EXPECT_EQ(push.value.Value().Date(), 2026y / 3 / 28) << "Play on the current month books today";
}

TEST_F(CalendarScreen, PlayOnTheCurrentMonthMovesTheDailyReminderToTomorrowOnlyOnce)
{
    using engine::DateTime;
    // Looks the booking up anew at each call, since Play may have replaced it.
    auto fireTime = [this] { return platform.scheduled.at(100).fireTime; };
    EXPECT_EQ(fireTime(), DateTime::FromParts(2026, 3, 28, 17, 35, 0)) << "due today before any Play";
    Open({false, false, false});
    Click("prevMonthButton");
    Click("playButton");
    EXPECT_EQ(fireTime(), DateTime::FromParts(2026, 3, 28, 17, 35, 0)) << "Play on a past month books nothing";
    Open({false, false, false});
    // The calendar was reopened without a reset, so it still stands on February and needs this
    // step to reach the current month.
    Click("nextMonthButton");
    Click("playButton");
    EXPECT_EQ(fireTime(), DateTime::FromParts(2026, 3, 29, 17, 35, 0));
    // Comparing times could not reveal a second booking for the same moment. With the entry
    // erased, a new booking would bring id 100 back.
    platform.scheduled.erase(100);
    Open({false, false, false});
    Click("playButton");
    EXPECT_FALSE(platform.scheduled.contains(100)) << "a second Play the same day changes nothing";
}

TEST_F(CalendarScreen, AFutureDayWantsTheVideoAndAWonDayIsReplayed)
{
    Win(27, 27);
    Open({false, false, false});
    Click("day30");
    videos.result = {false, false};
    Click("playButton");
    EXPECT_EQ(videos.placements, std::vector<std::string>{"futureDaily"});
    EXPECT_EQ(videos.noAds, 1) << "no video: the no-ads view";
    EXPECT_EQ(viewsManager->ActiveView()->GetViewType(), foundation::ViewType::Calendar);
    EXPECT_TRUE(inputManager.Unlocked()) << "a refused video leaves the calendar touchable";
    // Day 30 is still selected after the refusal, so Play is pressed again without choosing the
    // day anew.
    videos.result = {true, true};
    Click("playButton");
    EXPECT_EQ(game.calls.back(), "start daily 20260330");
    EXPECT_TRUE(adverts.placements.empty()) << "a day bought with a video shows no interstitial";
    EXPECT_NE(std::find(game.calls.begin(), game.calls.end(), "prepare daily 2026-03-30 20260330 video"),
              game.calls.end());

    Open({true, false, false});
    Click("day27");
    EXPECT_EQ(TextOf("label"), "Replay");
    Click("playButton");
    EXPECT_NE(std::find(game.calls.begin(), game.calls.end(), "prepare daily 2026-03-27 20260327 won restart"),
              game.calls.end());
}

TEST_F(CalendarScreen, TheWinsThatReachTenTwentyAndEveryDayBringTheirTrophiesOnce)
{
    // The month of February 2026 has 28 days; the clock moves into it so that every day is playable.
    clock.SetUtcNow(engine::DateTime::FromParts(2026, 2, 28, 9, 0, 0, engine::DateTimeKind::Utc));
    // This is the month object the screen reads too, so a win set here shows at the next opening.
    auto& february = store.GetCalendarData(2026, 2);
    Open({false, false, true});
    int rewards = 0;
    for (int day = 1; day <= 28; ++day)
    {
        Click("day" + std::to_string(day)); // the day the player went to play
        february.SetCompletedDay(day);
        Open({true, false, false});
        if (RewardShown())
        {
            ++rewards;
            EXPECT_TRUE(day == 10 || day == 20 || day == 28) << "a trophy on day " << day;
            // A popup left open would still be the last window on the next day and be counted a
            // second time.
            Click("collectButton");
            Settle(120);
            EXPECT_TRUE(windows->OpenWindows().empty());
        }
        EXPECT_TRUE(inputManager.Unlocked()) << "day " << day;
        // Day 28 is left out because the stamp then stands in place of the progress.
        if (day < 28)
            EXPECT_EQ(TextOf("totalProgressText"), std::to_string(day) + "/28");
    }
    EXPECT_EQ(rewards, 3);
    EXPECT_TRUE(Active("dailyStamp")) << "the whole month won shows the stamp";
    EXPECT_FALSE(Active("dailyProgressBar"));
}

TEST_F(CalendarScreen, ASwipeTurnsTheMonthOnlyWhenNothingElseIsGoingOn)
{
    Open({false, false, false});
    auto& swipe = *calendar->GetNode().GetComponent<SwipeController>();
    // The finger goes down at x 500 and lifts at 500 + dx. A move to the right (+450) turns to the
    // previous month, one to the left (-450) to the next.
    auto drag = [&](float dx) {
        swipe.OnTouch(true, {500, 900});
        swipe.OnTouch(false, {500 + dx, 900});
        Settle();
    };
    drag(450);
    EXPECT_EQ(TextOf("monthTitle"), "February 2026");
    {
        const auto lock = inputManager.Hold(); // as while a daily game starts or a window opens
        drag(-450);
        EXPECT_EQ(TextOf("monthTitle"), "February 2026") << "a lock of another flow refuses the swipe";
    }
    overlayOpen = true;
    drag(-450);
    EXPECT_EQ(TextOf("monthTitle"), "February 2026") << "an overlay view refuses the swipe";
    overlayOpen = false;
    // The task is kept in a variable so that the opening is not dropped before it ends.
    auto opening = windows->OpenWindow<TrophyRewardPopup>();
    Settle();
    drag(-450);
    EXPECT_EQ(TextOf("monthTitle"), "February 2026") << "an open window refuses the swipe";
    auto closing = windows->CloseLastWindow();
    Settle();
    drag(-450);
    // One swipe leads from February to March, so the three refused ones were not stored up.
    EXPECT_EQ(TextOf("monthTitle"), "March 2026");
    drag(-450);
    EXPECT_EQ(TextOf("monthTitle"), "April 2026") << "the month of the last day a video unlocks";
    drag(-450);
    EXPECT_EQ(TextOf("monthTitle"), "April 2026") << "and no further";
}

TEST_F(CalendarScreen, TheOnboardingLetsTheLockGoOnlyWhileItShowsAndGivesItBackWhenTheShowIsDropped)
{
    preferences.SetInt("was-shown-onboarding", 0);
    {
        // Not run to its end as in Open, because the show waits on the onboarding window that
        // nobody closes here.
        auto show = viewsManager->ShowCalendarView(false, false, true);
        Settle();
        ASSERT_FALSE(windows->OpenWindows().empty()) << "the onboarding comes first";
        EXPECT_TRUE(inputManager.Unlocked()) << "its buttons take touches while the show holds the lock";
    } // the game quits with the onboarding open: the show's frames go, and with them its hold of the lock
    // Unlocked() was already true with the onboarding open, so it could not tell whether the
    // show's own hold is gone; the blocker can.
    EXPECT_EQ(inputManager.Blocker(), 0);
}

} // namespace
} // namespace shell
