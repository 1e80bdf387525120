/*
 * Checks the window stack: creation on demand, opening, the ways of closing, the input lock and
 * the back key. Opening and closing return operations that Finish runs to their end, while the
 * update and closed-all events are counted through subscriptions. The reference resolution of the
 * scaler serves as evidence of which window's canvas size is in force.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

namespace shell::testing
{
namespace
{

using WindowsManagerTest = ScreenFixture;

TEST_F(WindowsManagerTest, AWindowIsMadeOnceAndHandedBackHidden)
{
    auto& window = windows->GetWindow<FirstWindow>();
    EXPECT_FALSE(window.GetCanvas().Enabled());
    // Comparing addresses proves that the second request returns the same instance and not an
    // equal one.
    EXPECT_EQ(&windows->GetWindow<FirstWindow>(), &window);
    EXPECT_EQ(window.GetNode().Name(), "FirstWindow");
}

TEST_F(WindowsManagerTest, AWindowWithoutTemplateIsAProgrammingError)
{
    // The try block is written out, since EXPECT_THROW would check the type of the exception but
    // not its text.
    try
    {
        (void)windows->GetWindow<MissingWindow>();
        FAIL() << "no failure";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Window Not Found: type = shell::testing::MissingWindow, name = MissingWindow");
    }
}

TEST_F(WindowsManagerTest, ShowingHoldsTheLockAndFollowsTheTopWindowsCanvasSize)
{
    // Declared before the subscription, so the vector outlives the handler that refers to it.
    std::vector<foundation::WindowBase*> tops;
    auto subscription = windows->OnUpdateCurrentWindow.Subscribe([&](auto* top) { tops.push_back(top); });
    auto opening = windows->OpenWindow<SecondWindow>();
    // Lock and canvas size are both checked before any frame runs: OpenWindow must apply them at
    // once, not when the show ends.
    EXPECT_FALSE(inputManager.Unlocked());
    EXPECT_EQ(scaler->ReferenceResolution(), glm::vec2(1536, 2048));
    ASSERT_TRUE(Finish(opening));
    auto* second = opening.Result();
    EXPECT_TRUE(inputManager.Unlocked());
    EXPECT_EQ(windows->ActiveWindow(), second);
    auto first = windows->OpenWindow<FirstWindow>();
    ASSERT_TRUE(Finish(first));
    EXPECT_EQ(scaler->ReferenceResolution(), WindowsManager::DEFAULT_CANVAS_RESOLUTION);
    // One raise for each opened window, carrying the new top.
    EXPECT_EQ(tops, (std::vector<foundation::WindowBase*>{second, first.Result()}));
}

TEST_F(WindowsManagerTest, ClosingOnAnEmptyStack)
{
    int updates = 0;
    auto subscription = windows->OnUpdateCurrentWindow.Subscribe([&](auto*) { ++updates; });
    // With nothing open, closing the last window is done on return and leaves input unlocked,
    // whereas closing all still holds the lock until its operation finishes. Neither raises an
    // update.
    auto last = windows->CloseLastWindow();
    EXPECT_TRUE(last.IsDone());
    EXPECT_TRUE(inputManager.Unlocked());
    auto all = windows->CloseAllWindows();
    EXPECT_FALSE(inputManager.Unlocked()) << "input stays locked for a frame";
    ASSERT_TRUE(Finish(all));
    EXPECT_TRUE(inputManager.Unlocked());
    EXPECT_EQ(updates, 0);
}

TEST_F(WindowsManagerTest, ClosingTogetherRaisesOncePerWindowAfterItHidAndKeepsTheLastCanvasSize)
{
    auto first = windows->OpenWindow<FirstWindow>();
    auto second = windows->OpenWindow<SecondWindow>();
    ASSERT_TRUE(Finish(second));
    std::vector<std::size_t> hiddenAtRaise;
    int closedAll = 0;
    auto updates = windows->OnUpdateCurrentWindow.Subscribe([&](auto* top) {
        EXPECT_EQ(top, nullptr);
        // The journal gains one entry per hidden window, so its size at each raise tells how many
        // had hidden by then.
        hiddenAtRaise.push_back(journal.size());
    });
    auto closed = windows->OnClosedAllWindows.Subscribe([&] { ++closedAll; });
    auto all = windows->CloseAllWindows();
    ASSERT_TRUE(Finish(all));
    // Sizes 1 and 2 mean hide, raise, hide, raise; raising only after both had hidden would give 2
    // and 2. The top is null even at the first raise, so the stack is emptied before the events go
    // out.
    EXPECT_EQ(hiddenAtRaise, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(closedAll, 2) << "the stack is empty for each of them";
    EXPECT_FALSE(windows->OpenedSomeWindow());
    EXPECT_TRUE(inputManager.Unlocked());
    // This is the size that SecondWindow brought; emptying the stack does not return the scaler to
    // the default.
    EXPECT_EQ(scaler->ReferenceResolution(), glm::vec2(1536, 2048));
}

TEST_F(WindowsManagerTest, ClosingUntilAWindowThatIsNotOpenClosesEveryWindow)
{
    auto first = windows->OpenWindow<FirstWindow>();
    ASSERT_TRUE(Finish(first));
    // GetWindow makes the window without opening it, so the search down the stack never meets it
    // and FirstWindow is closed too.
    auto& second = windows->GetWindow<SecondWindow>();
    auto closing = windows->CloseUntilThisWindow(second);
    ASSERT_TRUE(Finish(closing));
    EXPECT_FALSE(windows->OpenedSomeWindow());
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(WindowsManagerTest, ClosingTheLastWindowLeavesTheOneUnder)
{
    auto first = windows->OpenWindow<FirstWindow>();
    auto second = windows->OpenWindow<SecondWindow>();
    ASSERT_TRUE(Finish(second));
    auto closing = windows->CloseLastWindow();
    ASSERT_TRUE(Finish(closing));
    EXPECT_EQ(windows->ActiveWindow(), first.Result());
    EXPECT_EQ(journal, (std::vector<std::string>{"SecondWindow hidden"}));
    // The default size belongs to FirstWindow, which is on top again.
    EXPECT_EQ(scaler->ReferenceResolution(), WindowsManager::DEFAULT_CANVAS_RESOLUTION);
}

TEST_F(WindowsManagerTest, AFailingShowGivesTheLockBack)
{
    // OpenWindow shows the same instance that GetWindow returns, so the failure can be armed
    // beforehand.
    windows->GetWindow<FirstWindow>().failShow = true;
    auto opening = windows->OpenWindow<FirstWindow>();
    ASSERT_TRUE(Finish(opening));
    EXPECT_TRUE(opening.Failed());
    EXPECT_TRUE(inputManager.Unlocked());
    EXPECT_TRUE(events.Enabled());
}

TEST_F(WindowsManagerTest, TheBackKeyGoesToTheTopWindowOnlyAndNotWhileLocked)
{
    auto first = windows->OpenWindow<FirstWindow>();
    Back();
    EXPECT_TRUE(journal.empty()) << "the back key is held while the window shows";
    ASSERT_TRUE(Finish(first));
    auto second = windows->OpenWindow<SecondWindow>();
    ASSERT_TRUE(Finish(second));
    // A view is shown as well, so that the key has three possible receivers: the view, the lower
    // window and the top one.
    views[0]->ShowFast();
    Back();
    // The press made while FirstWindow was showing is dropped and not delivered later, or it would
    // appear here.
    EXPECT_EQ(journal, (std::vector<std::string>{"SecondWindow back"}));
}

} // namespace
} // namespace shell::testing
