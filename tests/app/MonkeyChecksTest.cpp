/*
 * Tests that the monkey checks stay silent on a sound game and report a misplaced card, an
 * unreadable save and a logged error. Each test starts from a freshly dealt table and causes the
 * trouble itself, then looks at the returned message, where nullopt means nothing was found.
 */
#include "app/MonkeyChecks.h"

#include "app/GameRunFixture.h"
#include "engine/scene/RectTransform.h"
#include "game/controller/GameController.h"
#include "game/model/CardStack.h"
#include "game/model/PlayingCard.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/ProjectInstaller.h"
#include "shell/table/GameTable.h"

#include <fstream>

namespace app
{
namespace
{

/// A dealt game in the driven app, on a data folder of its own.
class MonkeyChecksTest : public testing::GameRunFixture
{
protected:
    // The base fixture has already settled the first screen, so the tap can find its target.
    MonkeyChecksTest() { TapAndSettle("playButton"); }

    [[nodiscard]] const game::GameController& Controller() { return run->Game().Shell().Game().Table()->Controller(); }
};

TEST_F(MonkeyChecksTest, PassOnADealtTableAndNameACardOutOfItsPlace)
{
    auto& game = run->Game();
    ASSERT_NE(Controller().CurrentGame(), nullptr);
    EXPECT_EQ(MonkeyChecks::AfterEvent(game, run->Errors()), std::nullopt);
    EXPECT_EQ(MonkeyChecks::AtRest(game), std::nullopt);

    auto& top = *Controller().Piles().cardStacks[6]->PlayingCards().back();
    // Only the card's transform moves, by 30 units. The pile still holds the card, so picture and
    // model disagree.
    top.CardTransform().SetPosition(top.CardTransform().Position() + glm::vec3(0, 30, 0));
    const auto wrong = MonkeyChecks::AtRest(game);
    // value_or turns a missing complaint into a failed expectation instead of an exception.
    EXPECT_NE(wrong.value_or("").find("its pile puts it at"), std::string::npos) << wrong.value_or("nothing");
}

TEST_F(MonkeyChecksTest, FindASavedGameThatDoesNotLoadAndAnErrorInTheLog)
{
    auto& game = run->Game();
    std::ofstream(folder / "Games" / "last_game.dat", std::ios::binary | std::ios::trunc) << "not a game";
    EXPECT_TRUE(MonkeyChecks::AfterEvent(game, run->Errors()));

    // AfterEvent looks at both the save and the collected errors, so both are reset before the
    // logged error is tested alone. The check in between shows that a missing save is accepted.
    std::filesystem::remove(folder / "Games" / "last_game.dat");
    run->Errors().Forget();
    EXPECT_EQ(MonkeyChecks::AfterEvent(game, run->Errors()), std::nullopt);
    game.GetEngine().GetLog().Error("the table fell over");
    const auto wrong = MonkeyChecks::AfterEvent(game, run->Errors());
    EXPECT_NE(wrong.value_or("").find("the table fell over"), std::string::npos) << wrong.value_or("nothing");
    sink.lines.clear(); // the errors were the test's own
}

} // namespace
} // namespace app
