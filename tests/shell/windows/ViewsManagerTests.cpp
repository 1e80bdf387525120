/*
 * Drives the views manager through start-up, view changes, failures and the back key, using the
 * managers and fakes that the fixture supplies. Transitions are started by a call and then run to
 * completion with Finish, so checks placed between the two pin down what happens synchronously.
 * The journal collects hide and back-key entries in order, and most checks on ordering compare it
 * whole.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

namespace shell::testing
{
namespace
{

using ViewsManagerTest = ScreenFixture;
using foundation::ViewType;

TEST_F(ViewsManagerTest, TheMenuComesFirstOnceStartUpHasFinished)
{
    viewsManager->Initialize();
    Frame();
    EXPECT_EQ(viewsManager->ActiveView(), nullptr);
    // The flag is set before the event is raised, so a handler that looks at it already finds the
    // scene loaded.
    startup.sceneLoaded = true;
    startup.onSceneLoaded.Raise();
    EXPECT_EQ(viewsManager->ActiveView(), views[0]);
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_TRUE(views[0]->GetCanvas().Enabled());
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(ViewsManagerTest, ShowingAViewClosesTheWindowsAndHidesTheOldOneFirst)
{
    auto menu = viewsManager->ShowView(ViewType::MainMenu);
    ASSERT_TRUE(Finish(menu));
    auto window = windows->OpenWindow<FirstWindow>();
    ASSERT_TRUE(Finish(window));
    auto game = viewsManager->ShowView(ViewType::Game);
    EXPECT_EQ(viewsManager->ActiveView(), views[1]) << "before anything is awaited";
    ASSERT_TRUE(Finish(game));
    EXPECT_EQ(journal, (std::vector<std::string>{"FirstWindow hidden", "menu hidden"}));
    EXPECT_TRUE(views[1]->GetCanvas().Enabled());
    EXPECT_FALSE(views[0]->GetCanvas().Enabled());
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(ViewsManagerTest, HidingTheActiveViewLeavesNoneAndTakesNoLock)
{
    auto menu = viewsManager->ShowView(ViewType::MainMenu);
    ASSERT_TRUE(Finish(menu));
    // The lock is checked before the hide is awaited, because afterwards a lock taken and given
    // back would look the same.
    auto hiding = viewsManager->HideActive();
    EXPECT_TRUE(inputManager.Unlocked());
    ASSERT_TRUE(Finish(hiding));
    EXPECT_EQ(viewsManager->ActiveView(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu hidden"}));
}

TEST_F(ViewsManagerTest, AMissingViewFailsTheTransitionAndGivesTheLockBack)
{
    auto calendar = viewsManager->ShowView(ViewType::Calendar);
    // No frame is run here: the transition must already be over when ShowView returns.
    ASSERT_TRUE(calendar.IsDone());
    EXPECT_THROW(calendar.Result(), std::runtime_error);
    EXPECT_TRUE(inputManager.Unlocked());
    EXPECT_THROW((void)viewsManager->GetView(ViewType::Calendar), std::runtime_error);
}

TEST_F(ViewsManagerTest, AFailingShowGivesTheLockBack)
{
    views[1]->failShow = true;
    auto game = viewsManager->ShowView(ViewType::Game);
    // Finish is true for a transition that ended in failure too, so Failed is asked separately.
    ASSERT_TRUE(Finish(game));
    EXPECT_TRUE(game.Failed());
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(ViewsManagerTest, TheBackKeyReachesTheViewOnlyWithNoWindowOpen)
{
    auto menu = viewsManager->ShowView(ViewType::MainMenu);
    ASSERT_TRUE(Finish(menu));
    Back();
    auto window = windows->OpenWindow<FirstWindow>();
    ASSERT_TRUE(Finish(window));
    Back();
    // The second key press adds only the window's entry; a second "menu back" would mean the view
    // had heard it as well.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu back", "FirstWindow back"}));
}

} // namespace
} // namespace shell::testing
