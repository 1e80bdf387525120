/*
 * Checks the rules of the daily calendar as plain functions of dates, counts and day records, and
 * the swipe detection by feeding it touches. Days are drawn as strings with one character per day,
 * which Month turns into the lookup that the day picker reads. The expected values sit on the
 * edges of each rule, such as the last day open by video, the win that reaches a trophy, or the
 * step just before a section is full. Only the swipe tests need a scene.
 */
#include "engine/core/DateTime.h"
#include "engine/ui/Input.h"
#include "shell/daily/CalendarPickerController.h"
#include "shell/daily/CalendarScreenController.h"
#include "shell/daily/DailyProgressPanel.h"
#include "shell/daily/DayView.h"
#include "shell/daily/MonthView.h"
#include "shell/daily/SwipeController.h"
#include "shell/daily/TrophyRewardPopup.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace shell
{
namespace
{

using namespace std::chrono;

TEST(DayStateTest, AvailableUpToTodayPlusTheVideoDaysAndFutureAfterToday)
{
    const auto now = engine::DateTime::FromParts(2026, 3, 28, 9, 0, 0);
    struct Case
    {
        year_month_day day;
        int futureDays;
        bool available;
        bool future;
    };
    // With 7 video days from 28 March, 4 April is the last available day and 5 April is out. A day
    // out of reach is not marked as future either: that flag means later than today and still
    // available.
    const Case cases[] = {
        {2026y / 3 / 1, 7, true, false},   {2026y / 3 / 28, 7, true, false},  {2026y / 3 / 29, 7, true, true},
        {2026y / 4 / 4, 7, true, true},    {2026y / 4 / 5, 7, false, false},  {2026y / 3 / 28, 0, true, false},
        {2026y / 3 / 29, 0, false, false}, {2021y / 12 / 31, 7, true, false},
    };
    for (const auto& c : cases)
    {
        const auto state = DayStateOf(c.day, now, c.futureDays);
        EXPECT_EQ(state.isAvailable, c.available)
            << engine::DateTime(c.day).Format("yyyy-MM-dd") << " +" << c.futureDays;
        EXPECT_EQ(state.isFutureDay, c.future) << engine::DateTime(c.day).Format("yyyy-MM-dd") << " +" << c.futureDays;
    }
    // The comparison is by calendar day, so the change comes exactly at 00:00.
    const auto midnight = engine::DateTime::FromParts(2026, 3, 29, 0, 0, 0);
    EXPECT_FALSE(DayStateOf(2026y / 3 / 29, midnight, 7).isFutureDay) << "at midnight the new day is today";
}

/// A month of cells drawn as text: '.' an open day, 'w' won, 'f' future, 'F' future and won, 'x' unavailable.
class Month
{
public:
    // The view data points into _records, whose map nodes stay in place as entries are added. A
    // copied Month would still point into the records of the original, so use it where it was
    // made.
    explicit Month(std::string days) : _days(std::move(days))
    {
        for (std::size_t i = 0; i < _days.size(); ++i)
        {
            const char c = _days[i];
            _records[i].isCompleted = c == 'w' || c == 'F';
            // Character i stands for day i + 1, since days are numbered from 1.
            _data[i] = {c != 'x', c == 'f' || c == 'F', static_cast<int>(i) + 1, &_records[i]};
        }
    }
    [[nodiscard]] CalendarPickerController::DayLookup Lookup() const
    {
        // Returns a reference into this Month, which must outlive the lookup. A day outside the
        // string throws std::out_of_range, so a picker that searches too far fails the test.
        return [this](int day) -> const DayViewData& { return _data.at(static_cast<std::size_t>(day - 1)); };
    }
    [[nodiscard]] int Days() const { return static_cast<int>(_days.size()); }

private:
    std::string _days;
    std::map<std::size_t, DayData> _records;
    std::map<std::size_t, DayViewData> _data;
};

TEST(PickerTest, ChoosesTheLatestOpenDayElseTheLatestWonElseTheLastAvailable)
{
    struct Case
    {
        const char* month;
        int lastAvailable;
        int picked;
        const char* why;
    };
    // In the third row days 23 to 27 are won, so the search back from 27 stops at 22. In the last
    // row days 28 to 30 are available by video but lie in the future, and are passed over for 27.
    const Case cases[] = {
        {"...........................ffff", 27, 27, "today, not won"},
        {"..........................wffff", 27, 26, "today won: yesterday"},
        {"......................wwwwwffff", 27, 22, "the latest day not won before today"},
        {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", 31, 31, "a past month with every day won: its last day"},
        {"fffffffxxxxxxxxxxxxxxxxxxxxxxx", 1, 1, "a later month with no won day: day 1"},
        {"Fffffffxxxxxxxxxxxxxxxxxxxxxxx", 1, 1, "a later month whose first day was unlocked and won"},
        {"wwwwwwwwwwwwwwwwwwwwwwwwwwwfffx", 27, 27, "every day to today won: the latest won available day"},
    };
    for (const auto& c : cases)
    {
        const Month month(c.month);
        EXPECT_EQ(CalendarPickerController::ChooseDay(c.lastAvailable, month.Days(), month.Lookup()), c.picked)
            << c.why;
    }
}

TEST(PickerTest, AfterAWinMovesToTheNextDayToPlayButNotToAFutureOne)
{
    struct Case
    {
        const char* month;
        int won;
        std::optional<int> next;
    };
    // The search runs forward from the won day and skips won ones: with 5 to 15 won it gives 16.
    // It does not turn back: in the last row days 1 to 4 are open, yet the answer is empty.
    const Case cases[] = {
        {"....w.......................", 5, 6},
        {"....wwwwwwwwwww.......", 5, 16},
        {"wwwwwwwwwwwwwwwwwwwwww", 5, std::nullopt}, // all won up to the last available day
        {"....wfff", 5, std::nullopt},               // the next open day is a future one
    };
    for (const auto& c : cases)
    {
        const Month month(c.month);
        EXPECT_EQ(CalendarPickerController::ChooseDayAfter(c.won, month.Days(), month.Lookup()), c.next) << c.month;
    }
}

TEST(PickerTest, TheLastAvailableDayOfAMonth)
{
    const auto today = 2026y / 3 / 28;
    // A past month gives its last day, the current one today, and a later one day 1. The outer
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((CalendarPickerData{nullptr, {2026, 2}}.GetLastAvailableDay(today)), 28);
    EXPECT_EQ((CalendarPickerData{nullptr, {2025, 12}}.GetLastAvailableDay(today)), 31);
    EXPECT_EQ((CalendarPickerData{nullptr, {2026, 3}}.GetLastAvailableDay(today)), 28);
    EXPECT_EQ((CalendarPickerData{nullptr, {2026, 4}}.GetLastAvailableDay(today)), 1);
}

TEST(RewardTest, ATrophyIsDueOnlyWhenAWinReachesItsThreshold)
{
    // RewardFor answers for the exact win that reaches a threshold: 10, 20, or the length of the
    // month. So 30 wins are gold in a month of 30 days but nothing new in one of 31.
    EXPECT_EQ(CalendarScreenController::RewardFor(10, 31), RewardTrophyType::Bronze);
    EXPECT_EQ(CalendarScreenController::RewardFor(11, 31), RewardTrophyType::None);
    EXPECT_EQ(CalendarScreenController::RewardFor(20, 31), RewardTrophyType::Silver);
    EXPECT_EQ(CalendarScreenController::RewardFor(30, 31), RewardTrophyType::None);
    EXPECT_EQ(CalendarScreenController::RewardFor(30, 30), RewardTrophyType::Gold);
    EXPECT_EQ(CalendarScreenController::RewardFor(28, 28), RewardTrophyType::Gold);
    EXPECT_EQ(CalendarScreenController::CalculateCurrentTrophyLevel(30, 30), RewardTrophyType::Gold);
    // This one gives the level held so far, so 29 of 30 is still silver, although that win itself
    // earns nothing.
    EXPECT_EQ(CalendarScreenController::CalculateCurrentTrophyLevel(29, 30), RewardTrophyType::Silver);
    EXPECT_EQ(TrophyRewardPopup::GetDescriptionText(RewardTrophyType::Gold), "ui.calendar_rewarded.gold_description");
    // None has no text; callers must check for a trophy before asking for its description.
    EXPECT_THROW((void)TrophyRewardPopup::GetDescriptionText(RewardTrophyType::None), std::out_of_range);
}

TEST(CelebrationTest, OnlyAFreshWinOnTheDayComingBackFromItsGameIsCelebrated)
{
    DayData won{0, true};
    DayData open{};
    const DayViewData wonDay{true, false, 5, &won};
    const DayViewData openDay{true, false, 6, &open};
    // All conditions must hold together: the player returns from the game, the day was not won
    // before, and its record says won. A missing day is answered with false.
    EXPECT_TRUE(CalendarScreenController::IsNeedToShowAnimation({true, false, false}, &wonDay));
    EXPECT_FALSE(CalendarScreenController::IsNeedToShowAnimation({true, true, false}, &wonDay)) << "a replayed day";
    EXPECT_FALSE(CalendarScreenController::IsNeedToShowAnimation({false, false, true}, &wonDay)) << "from the menu";
    EXPECT_FALSE(CalendarScreenController::IsNeedToShowAnimation({true, false, false}, &openDay)) << "not won";
    EXPECT_FALSE(CalendarScreenController::IsNeedToShowAnimation({true, false, false}, nullptr));
}

TEST(ProgressBarTest, TheBarOfASectionFillsBetweenItsEnds)
{
    // The section runs from 10 to 20 and the bar's inset shrinks from 180 to 40 across the partial
    // steps 11 to 19. At 15 that is 4 of 8 steps, so 180 - 70 = 110.
    const DailySectionData section{10, 20, 180, 40};
    EXPECT_FLOAT_EQ(DailySection::BarInset(section, 11), 180) << "the first partial step";
    EXPECT_FLOAT_EQ(DailySection::BarInset(section, 19), 40) << "the last partial step";
    EXPECT_FLOAT_EQ(DailySection::BarInset(section, 15), 180 + 0.5F * (40 - 180));
    EXPECT_FLOAT_EQ(DailySection::BarInset(section, 20), 0) << "reached: the bar runs to the mark";
    // Between 20 and 22 there is one partial step, so first and last coincide and the span is
    // zero; the starting inset must come out, not a division by zero.
    EXPECT_FLOAT_EQ(DailySection::BarInset({20, 22, 180, 40}, 21), 180) << "a section of two steps";
}

class SwipeTest : public support::SceneFixture
{
protected:
    SwipeTest()
    {
        subscriptions.push_back(swipe.SwipeLeft.Subscribe([this] { raised += "L"; }));
        subscriptions.push_back(swipe.SwipeRight.Subscribe([this] { raised += "R"; }));
        subscriptions.push_back(swipe.SwipeUp.Subscribe([this] { raised += "U"; }));
        subscriptions.push_back(swipe.SwipeDown.Subscribe([this] { raised += "D"; }));
    }
    /// A drag from (x, y) in steps of (dx, dy).
    void Drag(glm::vec2 from, glm::vec2 step, int steps)
    {
        swipe.OnTouch(true, from);
        for (int i = 1; i <= steps; ++i)
            swipe.OnTouch(false, from + step * static_cast<float>(i));
    }

    bool accepting = true;
    engine::Input input;
    // The callback reads `accepting` at the time of the question, so a test can switch it in the
    // middle of a drag.
    SwipeController& swipe = root->AddChild("swipe").AddComponent<SwipeController>(input, [this] { return accepting; });
    std::string raised;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(SwipeTest, EveryFourHundredPixelsMostlyOneWayIsASwipe)
{
    Drag({800, 900}, {-35, 0}, 10); // 350 pixels
    EXPECT_EQ(raised, "");
    // 900 pixels hold two full stretches of 400. The 350 of the drag before do not carry over, or
    // the total of 1250 would give three.
    Drag({1000, 900}, {-90, 0}, 10); // 900 pixels in one drag
    EXPECT_EQ(raised, "LL");
    raised.clear();
    Drag({100, 900}, {50, 50}, 10); // 500 each way at 45 degrees
    EXPECT_EQ(raised, "");
    Drag({100, 900}, {45, 0}, 10);
    // Screen y grows downwards, so a falling y is a swipe up. The drag after it drifts 100 pixels
    // sideways over 450 down and still counts as down.
    Drag({500, 1500}, {0, -45}, 10);
    Drag({500, 500}, {10, 45}, 10);
    EXPECT_EQ(raised, "RUD");
}

TEST_F(SwipeTest, ARefusedSwipeIsDroppedNotKeptForLater)
{
    accepting = false;
    Drag({1000, 900}, {-45, 0}, 10);
    accepting = true;
    // The refused drag began at 1000 and ended at 550. Measured from its start, this touch would
    // be 500 pixels away and raise a swipe.
    swipe.OnTouch(false, {500, 900});
    EXPECT_EQ(raised, "") << "the refused stretch does not count again";
    // 90 lies 460 pixels beyond the end of the refused drag, so a whole new stretch has been
    // covered.
    swipe.OnTouch(false, {90, 900});
    EXPECT_EQ(raised, "L");
}

} // namespace
} // namespace shell
