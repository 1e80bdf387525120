/*
 * Opens the win, no-more-moves and tutorial-win windows over the game view and checks their texts,
 * the adverts and game calls they cause, and where the player ends up. The fixture registers the
 * three layouts; a test then gets a window from the manager, initializes it, shows it and calls
 * its handlers. Handlers that return a task are driven with Finish, while the others need a fixed
 * number of frames. The touch lock is read at the end of many tests, since a window that kept it
 * would leave the next screen dead.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/gift/GiftPanel.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/EndWindowLayouts.h"
#include "shell/windows/ITutorialEventData.h"
#include "shell/windows/NoMoreMovesWindow.h"
#include "shell/windows/ShellFixture.h"
#include "shell/windows/TutorialWinWindow.h"
#include "shell/windows/WinWindow.h"

#include <gtest/gtest.h>

namespace shell::testing
{
namespace
{

/// The settings window, counting its openings.
class CountingSettings final : public ISettingsWindow
{
public:
    void Open() override { ++opened; }
    int opened = 0;
};

/// A tutorial's steps, recorded.
class RecordedTutorial final : public ITutorialEventData
{
public:
    explicit RecordedTutorial(bool fromSettings) : _fromSettings(fromSettings) {}
    void CompleteAndNextStep() override { steps.emplace_back("next"); }
    void CompleteStep() override { steps.emplace_back("complete"); }
    // The tutorial test expects to end on views[0], the menu view, because of this answer.
    [[nodiscard]] foundation::ViewType OpenedFrom() const override { return foundation::ViewType::MainMenu; }
    [[nodiscard]] bool StartedFromSettings() const override { return _fromSettings; }
    std::vector<std::string> steps;

private:
    bool _fromSettings;
};

class EndWindows : public ShellFixture
{
protected:
    EndWindows()
    {
        // Evaluated when a window is built, not here, and it captures `this`, so the fixture must
        // outlive the windows.
        auto needs = [this] {
            return EndWindowNeeds{loop.tasks,   loop.tweens, texts,    *windows, *viewsManager,
                                  inputManager, &game,       &adverts, nullptr,  nullptr};
        };
        RegisterWinWindowLayout(scenes, theme, pictures, needs);
        RegisterNoMoreMovesWindowLayout(scenes, theme, needs);
        RegisterTutorialWinWindowLayout(scenes, theme, needs, &settings);
        // Puts the table on screen first, so a test can tell from ActiveView whether a window left
        // it, hid it or stayed over it.
        auto menu = viewsManager->ShowView(foundation::ViewType::Game);
        Finish(menu);
    }

    // A missing node, or one without a text, gives "(none)", so a wrong path shows up as a failed
    // comparison and not as a crash.
    std::string TextOf(const foundation::WindowBase& window, std::string_view path) const
    {
        auto* node = window.GetNode().Find(path);
        return node && node->GetComponent<engine::Text>() ? node->GetComponent<engine::Text>()->Content() : "(none)";
    }

    // Raises the button's own event without going through the event system, so the click needs no
    // position on the screen.
    void Click(const foundation::WindowBase& window, std::string_view path)
    {
        window.GetNode().Find(path)->GetComponent<engine::Button>()->OnClick.Raise();
    }

    CountingSettings settings;

    // Initializes the window before showing it, then turns frames until the show is over.
    // WinWindow takes two flags ahead of the game info; `if constexpr` drops the branch that does
    // not fit T, which would not compile otherwise.
    template <typename T>
    T& Open(std::shared_ptr<game::GameInfo> info)
    {
        auto& window = windows->GetWindow<T>();
        if constexpr (std::is_same_v<T, WinWindow>)
            window.InitializeWindow(false, true, std::move(info));
        else
            window.Initialize(std::move(info));
        auto showing = windows->ShowWindow(window);
        EXPECT_TRUE(Finish(showing));
        return window;
    }
};

constexpr auto Daily = game::GameSource::daily;
constexpr auto Random = game::GameSource::random;

TEST_F(EndWindows, TheWinWindowShowsTheResultTheRecordAndTheDailyDate)
{
    // The score of 1234 is below this best and the title still says "New record!", so the title
    // does not come from comparing the two. Open passes false and true to InitializeWindow, and
    // only the score is titled as a record.
    game.bestScore = 2000;
    game.bestTime = 99;
    auto info = Game(Daily);
    // Shown as "March 7": the year and the leading zero are dropped.
    info->dailyData.date = "2026-03-07";
    auto& window = Open<WinWindow>(info);
    EXPECT_EQ(TextOf(window, "panel/content/dailyDateText"), "March 7");
    EXPECT_EQ(TextOf(window, "panel/actions/newGameButton/label"), "Continue");
    EXPECT_EQ(TextOf(window, "panel/content/score/scoreTitleText"), "New record!");
    EXPECT_EQ(TextOf(window, "panel/content/time/timeTitleText"), "Time");
    EXPECT_EQ(TextOf(window, "panel/content/score/scoreText"), "1234");
    EXPECT_EQ(TextOf(window, "panel/content/score/scoreBest/bestScoreText"), "2000");
    // The info's 125 seconds are 2 minutes and 5 seconds; the best time of 99 is 1 minute and 39.
    EXPECT_EQ(TextOf(window, "panel/content/time/timeText"), "02:05");
    EXPECT_EQ(TextOf(window, "panel/content/time/timeBest/bestTimeText"), "01:39");
    EXPECT_EQ(TextOf(window, "panel/content/moves/movesText"), "88");
    // Nothing has been clicked yet, so opening the window is what shows this advert.
    EXPECT_EQ(adverts.placements, (std::vector<std::string>{"gameEndDaily"}));
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(EndWindows, ANewDealFromTheWinWindowShowsTheAdvertFirstAndHoldsTheLockMeanwhile)
{
    auto& window = Open<WinWindow>(Game(Random));
    EXPECT_FALSE(window.GetNode().Find("panel/content/dailyDateText")->ActiveSelf());
    EXPECT_EQ(TextOf(window, "panel/actions/newGameButton/label"), "New Deal");
    auto next = window.NewGameClick();
    ASSERT_TRUE(Finish(next));
    // The first placement was recorded when the window opened, the second by the New Deal click.
    EXPECT_EQ(adverts.placements, (std::vector<std::string>{"gameEndRegular", "gameStartRegular"}));
    EXPECT_EQ(game.calls, (std::vector<std::string>{"new game"}));
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(EndWindows, TheGiftPanelHoldsTouchesUntilItHasReleasedAsOftenAsItAsked)
{
    auto& window = Open<WinWindow>(Game(Random));
    // Two requests less one release leave one held, and the second release brings it to zero. A
    // further release must not take the count below that.
    window.OnAbleToLockTouches(true);
    window.OnAbleToLockTouches(true);
    window.OnAbleToLockTouches(false);
    EXPECT_FALSE(inputManager.Unlocked()) << "one request is still held";
    window.OnAbleToLockTouches(false);
    EXPECT_TRUE(inputManager.Unlocked());
    window.OnAbleToLockTouches(false);
    EXPECT_TRUE(inputManager.Unlocked()) << "a release without a lock takes nobody else's";
}

TEST_F(EndWindows, TheWinThatCompletesTheGiftKeepsTouchesLockedWhileTheBoxPulses)
{
    // Open is not used here, as the gift panel has to be set up between initializing and showing.
    auto& window = windows->GetWindow<WinWindow>();
    window.InitializeWindow(false, false, Game(Random));
    window.showGiftPanel = true;
    window.GetGiftPanel().SetGiftProgress(3);
    auto showing = windows->ShowWindow(window);
    // The bar fills 2.5 s into the showing, for 0.3 s; the box then pulses twice for 0.4 s.
    for (double shown = 0; shown < 3.4; shown += support::FrameLoop::Step)
        Frame();
    // The show itself is over although touches are still locked, so the lock belongs to the gift
    // animation. By the times above the bar is full at 2.8 s, and stopping near 3.4 s falls among
    // the pulses.
    ASSERT_TRUE(showing.IsDone());
    EXPECT_EQ(TextOf(window, "panel/content/giftPanel/completedLevelsProgress"), "3/3");
    EXPECT_FALSE(inputManager.Unlocked()) << "a tap now would leave the window before its gift opens";
}

TEST_F(EndWindows, TheWinWindowsMenuButtonClosesItAndShowsTheMenu)
{
    auto& window = Open<WinWindow>(Game(Random));
    Click(window, "panel/actions/mainMenuButton");
    // The click hands back no task to wait for, so enough frames are turned for the window to
    // close and the menu to show.
    for (int frame = 0; frame < 120; ++frame)
        Frame();
    EXPECT_FALSE(windows->OpenedSomeWindow());
    EXPECT_EQ(viewsManager->ActiveView(), views[0]);
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(EndWindows, NoMoreMovesOffersAWinnableDealUnlessTheRemoteSettingAsksForANewOne)
{
    auto& window = Open<NoMoreMovesWindow>(Game(Random));
    EXPECT_EQ(TextOf(window, "panel/actions/newGameButton/label"), "Winnable Deal");
    EXPECT_EQ(TextOf(window, "panel/content/descriptionText"),
              "There are no moves left in this deal. Try it again, or start another one.");
    auto next = window.GoToNewGame();
    ASSERT_TRUE(Finish(next));
    // Only the start placement appears: unlike the win window, this one shows no advert on
    // opening.
    EXPECT_EQ(adverts.placements, (std::vector<std::string>{"gameStartRegular"}));
    EXPECT_EQ(game.calls, (std::vector<std::string>{"winning game"}));
    EXPECT_EQ(viewsManager->ActiveView(), nullptr) << "the table was hidden before the deal";
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(EndWindows, NoMoreMovesCloseOnlyClosesAndReplayDealsTheSameGameAgain)
{
    auto& window = Open<NoMoreMovesWindow>(Game(Daily));
    EXPECT_EQ(TextOf(window, "panel/actions/newGameButton/label"), "Continue");
    // Sends the back key for one frame; the loop after it gives the window time to hide.
    Back();
    for (int frame = 0; frame < 60; ++frame)
        Frame();
    EXPECT_FALSE(windows->OpenedSomeWindow());
    EXPECT_TRUE(game.calls.empty());
    // The returned reference is not needed. `window` is used again below, which relies on the
    // manager handing out the same window each time.
    Open<NoMoreMovesWindow>(Game(Random));
    auto replay = window.ReplayThisGame();
    ASSERT_TRUE(Finish(replay));
    // The placement travels to the game as an argument, so the advert record stays empty.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"replay gameRestartRegular"}));
    EXPECT_FALSE(windows->OpenedSomeWindow());
    EXPECT_TRUE(adverts.placements.empty());
}

TEST_F(EndWindows, TheTutorialEndsOnItsStartingViewWithTheSettingsOpenAgainWhenTheyStartedIt)
{
    // The order matters. `settings.opened` is never reset, so the pass that opens the settings
    // must come last, or the check for 0 before leaving would fail in the other one.
    for (const bool fromSettings : {false, true})
    {
        auto tutorial = std::make_shared<RecordedTutorial>(fromSettings);
        auto& window = windows->GetWindow<TutorialWinWindow>();
        // Set before the show; the test keeps its own share to read the steps afterwards.
        window.tutorialEventData = tutorial;
        auto showing = windows->ShowWindow(window);
        ASSERT_TRUE(Finish(showing));
        auto leaving = window.GoToMenu();
        // No frame has been turned since GoToMenu returned, so the call was made before its first
        // wait.
        EXPECT_EQ(game.calls.back(), "tutorial showed") << "booked before the view has changed";
        EXPECT_EQ(settings.opened, 0);
        ASSERT_TRUE(Finish(leaving));
        EXPECT_EQ(tutorial->steps, (std::vector<std::string>{"next", "complete"}));
        EXPECT_EQ(viewsManager->ActiveView(), views[0]);
        EXPECT_FALSE(windows->OpenedSomeWindow());
        EXPECT_EQ(settings.opened, fromSettings ? 1 : 0);
    }
}

} // namespace
} // namespace shell::testing
