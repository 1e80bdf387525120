/*
 * Builds the main menu from its registered layout and drives its controller directly, then reads
 * node states, texts and the fakes' records. The fixture registers the layout, instantiates it
 * under the root and runs the first-frame calls before a test body starts. Tests set fields of
 * `game`, call the controller and turn frames through Run until its task ends. The records list
 * calls in order, so an exact list also proves that nothing else was asked of the game.
 */
#include "engine/scene/Node.h"
#include "engine/services/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "foundation/ui/GoldenButton.h"
#include "shell/menu/MainMenuController.h"
#include "shell/menu/MainView.h"
#include "shell/menu/MenuLayouts.h"
#include "shell/windows/ShellFixture.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace shell::testing
{
namespace
{

class MainMenu : public ShellFixture
{
protected:
    MainMenu()
    {
        const MenuLayoutNeeds layout{theme, loop.tweens, events, rawInput, application, log, nullptr};
        // Runs when the layout needs its controller. By then the base constructor has set
        // `viewsManager` and `windows`, which are dereferenced here. The place after `&game` is
        // null, so this controller has no adverts.
        RegisterMainViewLayout(scenes, layout, [this] {
            return MainMenuController::Needs{loop.tasks,   log,   texts,   clock,   *viewsManager, *windows,
                                             inputManager, &game, nullptr, nullptr, nullptr,       nullptr};
        });
        menu = scenes.Instantiate(MainViewPath, *root);
        controller = menu->GetComponent<MainMenuController>();
        // The base constructor ran these calls before the menu existed, so its new components need
        // another round.
        scenes.RunFirstFrameCalls();
    }

    [[nodiscard]] bool Shown(std::string_view path) const { return menu->Find(path)->ActiveSelf(); }
    [[nodiscard]] std::string TextOf(std::string_view path) const
    {
        return menu->Find(path)->GetComponent<engine::Text>()->Content();
    }
    // ASSERT_TRUE returns from this function alone: when a task is not done within Finish's 60
    // frames, the test is marked failed, Result is skipped, and the test body still goes on.
    template <typename T>
    void Run(engine::Task<T> task)
    {
        ASSERT_TRUE(Finish(task));
        task.Result();
    }

    // The date tile's expected "7" and "March" come from this date.
    support::ManualClock clock{engine::DateTime::FromParts(2026, 3, 7, 9, 0, 0, engine::DateTimeKind::Utc)};
    engine::Application application;
    engine::Node* menu = nullptr;
    MainMenuController* controller = nullptr;
};

TEST_F(MainMenu, PlayAloneWithoutASavedGameAndContinueWithNewDealWithOne)
{
    controller->UpdateView();
    EXPECT_TRUE(Shown("firstRow/playButton"));
    EXPECT_FALSE(Shown("firstRow/continueButton"));
    EXPECT_FALSE(Shown("secondRow/newDealButton"));
    EXPECT_FALSE(Shown("topButtons/bestScorePanel")) << "a best score of 0";
    EXPECT_EQ(TextOf("thirdRow/dailyChallengeButton/dateTile/currentDateOnMenu"), "7");
    EXPECT_EQ(TextOf("thirdRow/dailyChallengeButton/dateTile/currentMonthOnMenu"), "March");
    game.saved = true;
    game.bestScore = 4210;
    // The new values of the fake reach the nodes through this second update.
    controller->UpdateView();
    EXPECT_FALSE(Shown("firstRow/playButton"));
    EXPECT_TRUE(Shown("firstRow/continueButton"));
    EXPECT_TRUE(Shown("secondRow/newDealButton"));
    EXPECT_TRUE(Shown("topButtons/bestScorePanel"));
    EXPECT_EQ(TextOf("topButtons/bestScorePanel/bestScoreText"), "4210");
}

TEST_F(MainMenu, ANewGameFadesTheMenuBehindTheAdvertAndDealsAfterBoth)
{
    // Gives the manager an active view, so that the null ActiveView at the end proves that
    // starting the game hid it.
    auto shown = viewsManager->ShowView(foundation::ViewType::MainMenu);
    ASSERT_TRUE(Finish(shown));
    MainMenuController::Needs needs{loop.tasks,   log,   texts,    clock,   *viewsManager, *windows,
                                    inputManager, &game, &adverts, nullptr, nullptr,       nullptr};
    // A second controller on the same node, wired by hand to the same widgets, because the one
    // from the layout was made without adverts.
    auto& withAdverts = menu->AddComponent<MainMenuController>(
        needs,
        MainMenuController::Parts{
            *menu->Find("firstRow/playButton")->GetComponent<foundation::GoldenButton>(),
            *menu->Find("firstRow/continueButton")->GetComponent<foundation::GoldenButton>(),
            *menu->Find("secondRow/newDealButton")->GetComponent<engine::Button>(),
            *menu->Find("secondRow/winningDealButton")->GetComponent<engine::Button>(),
            *menu->Find("topButtons/settingsButton")->GetComponent<engine::Button>(),
            *menu->Find("thirdRow/dailyChallengeButton")->GetComponent<engine::Button>(),
            *menu->Find("foot/startCustomLevelButton")->GetComponent<engine::Button>(),
            *menu->Find("topButtons/bestScorePanel"),
            *menu->Find("topButtons/bestScorePanel/bestScoreText")->GetComponent<engine::Text>(),
            *menu->Find("foot/levelInput")->GetComponent<engine::TextField>(),
            *menu->Find("thirdRow/dailyChallengeButton/dateTile/currentDateOnMenu")->GetComponent<engine::Text>(),
            *menu->Find("thirdRow/dailyChallengeButton/dateTile/currentMonthOnMenu")->GetComponent<engine::Text>()},
        0.0F);
    Run(withAdverts.StartNewGame());
    EXPECT_EQ(adverts.placements, (std::vector<std::string>{"gameStartRegular"}));
    EXPECT_EQ(game.calls, (std::vector<std::string>{"enable bottom cards", "new game"}));
    EXPECT_EQ(viewsManager->ActiveView(), nullptr);
    EXPECT_TRUE(inputManager.Unlocked());
}

TEST_F(MainMenu, ASavedGameThatFailsValidationLeavesThePlayerOnTheMenu)
{
    game.saved = true;
    // PrepareSavedGame still records its call but answers false, so "start saved" must be missing
    // below.
    game.savedValid = false;
    Run(controller->ContinueGame());
    EXPECT_EQ(game.calls, (std::vector<std::string>{"enable bottom cards", "prepare saved"}));
    // No view was shown in this test, so null means that the game view was not brought up either.
    EXPECT_EQ(viewsManager->ActiveView(), nullptr);
    game.savedValid = true;
    // Without this the second list would begin with the two calls of the failed attempt.
    game.calls.clear();
    Run(controller->ContinueGame());
    EXPECT_EQ(game.calls, (std::vector<std::string>{"enable bottom cards", "prepare saved", "start saved"}));
    // The fixture adds the menu first and the game second, so index 1 is the game view.
    EXPECT_EQ(viewsManager->ActiveView(), views[1]) << "the game view shows before the deal";
}

// A number that starts its deal is used up: the field is empty when the player comes back to type another.
TEST_F(MainMenu, TheDealNumberMustBeAWholeNumberAndIsClearedOnceUsed)
{
    auto& field = *menu->Find("foot/levelInput")->GetComponent<engine::TextField>();
    // Empty, trailing letters, 2^32 (which does not fit the 32-bit seed) and a leading space: each
    // must be refused whole, not read as far as it goes.
    for (const char* text : {"", "12a", "4294967296", " 5"})
    {
        field.SetValue(text);
        Run(controller->StartCustomLevel());
    }
    // Checked once after the loop, as the record keeps calls from all four attempts.
    EXPECT_TRUE(game.calls.empty());
    EXPECT_EQ(field.Value(), " 5") << "a mistyped number stays, to be mended";
    // Seeds are signed, so a minus sign is part of a valid number.
    field.SetValue("-13");
    Run(controller->StartCustomLevel());
    EXPECT_EQ(game.calls, (std::vector<std::string>{"prepare seed -13", "start seed -13"}));
    EXPECT_EQ(field.Value(), "");
}

} // namespace
} // namespace shell::testing
