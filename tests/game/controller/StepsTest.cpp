/*
 * Checks single steps on the table dealt from seed 1: their score, their undo, the play clock,
 * saving and refused taps. Play and Undo go through the table fixture, and Run lets time pass so
 * that a move has settled before piles and score are read. The step history is also tested alone,
 * without a table.
 */
#include "game/controller/GameHistory.h"
#include "game/support/TableFixture.h"

namespace game::testing
{
namespace
{

// An open window stops the clock, so scores change through moves alone; the clock test closes it
// again.
class Steps : public TableFixture
{
protected:
    void SetUp() override
    {
        screens.window = true; // no clock penalty in the scores below
        Deal(1);
    }
    // Waits half a second after the undo before reading the score. Some tests call it only for
    // that wait and ignore the result.
    int UndoScore()
    {
        EXPECT_TRUE(Undo());
        Run(0.5);
        return Game().score;
    }
};

// The first worked game opens with 1d>f0, which lands on a foundation (+60) and turns a column card up (+25).
TEST_F(Steps, UndoOfAFoundationMoveThatTurnedACardRefundsBothAndTurnsItDown)
{
    auto* column = CardOf("1d").ActiveContainer();
    const auto size = column->PlayingCards().size();
    // Guards the index below: size - 2 is unsigned and would wrap round for a shorter column.
    ASSERT_GE(size, 2U);
    auto* under = column->PlayingCards()[size - 2];
    ASSERT_FALSE(under->VisibleFace());
    EXPECT_EQ(Play("1d>f0"), std::vector<int>{85});
    EXPECT_TRUE(under->VisibleFace());
    // A score high enough that the undo does not run into zero: 200 - 25 for the undo itself - 85
    // for the refunded move = 90.
    Game().score = 200;
    EXPECT_EQ(UndoScore(), 200 - 25 - 85);
    EXPECT_EQ(CardOf("1d").ActiveContainer(), column);
    EXPECT_EQ(column->PlayingCards().back(), &CardOf("1d"));
    EXPECT_FALSE(under->VisibleFace());
    EXPECT_EQ(Game().steps, 2) << "an undo counts as a step";

    Play("1d>f0");
    // From 90 the repeated move gives 175 and its undo takes 110 again, which leaves 65, so the
    // lower bound of 0 does not come into play.
    EXPECT_EQ(UndoScore(), std::max(0, 200 - 110 + 85 - 110)) << "the card turns up again on the replay";
}

TEST_F(Steps, UndoOfADrawPutsTheCardBackFaceDownAndOfATurnBackRestoresTheWaste)
{
    // References to the live piles, which follow every move below; wasteOrder further down is a
    // copy and keeps the old order.
    auto& stock = PileNamed("stock").PlayingCards();
    auto& waste = PileNamed("waste").PlayingCards();
    auto* top = stock.back();
    Play("S");
    ASSERT_EQ(waste.back(), top);
    EXPECT_TRUE(top->VisibleFace());
    UndoScore();
    EXPECT_EQ(stock.back(), top);
    EXPECT_FALSE(top->VisibleFace());
    EXPECT_FALSE(top->Interactable());

    // Draws all 24 cards of the stock, so that the next "S" finds it empty and turns the waste
    // back.
    Play("S24");
    const auto wasteOrder = waste;
    Play("S"); // turn back: -175
    EXPECT_TRUE(waste.empty());
    EXPECT_EQ(stock.back(), wasteOrder.front()) << "the first card drawn is drawn first again";
    const int afterTurn = Game().score;
    // The undo returns the 175 and charges its own 25, a net gain of 150.
    EXPECT_EQ(UndoScore(), afterTurn + 175 - 25);
    EXPECT_EQ(waste, wasteOrder);
    EXPECT_TRUE(std::ranges::all_of(waste, [](PlayingCard* card) { return card->VisibleFace(); }));
}

TEST_F(Steps, NothingToUndoIsRefusedAndAnUndoCannotBeUndone)
{
    EXPECT_FALSE(Undo());
    Play("S");
    EXPECT_TRUE(Undo());
    Run(0.5);
    // The first undo took the draw out of the history and added nothing in its place, although it
    // counts as a step in the game record.
    EXPECT_FALSE(Undo());
}

TEST(GameHistory, TheLimitKeepsTheNewestSteps)
{
    GameHistory history(3);
    // Five steps go into a history of three, so 1 and 2 drop out and the loop below reads 5, 4, 3.
    for (int points = 1; points <= 5; ++points)
        history.AddStep(GameStep{.addPoints = points});
    ASSERT_EQ(history.Count(), 3U);
    for (int points = 5; points >= 3; --points)
    {
        const auto newest = history.TryGetLastStep();
        if (!newest)
            FAIL() << "the history holds fewer steps than its limit";
        ASSERT_EQ(newest->addPoints, points);
        // Reading the last step does not remove it; without this call the next pass would see the
        // same step again.
        history.RemoveStep(*newest);
    }
    EXPECT_FALSE(history.TryGetLastStep());

    // A limit of 0 means no limit, not an empty history.
    GameHistory unlimited(0);
    for (int i = 0; i < 300; ++i)
        unlimited.AddStep({});
    EXPECT_EQ(unlimited.Count(), 300U);
    GameHistory huge(2'000'000'000); // a remote setting: bounds the list, sizes nothing
    huge.AddStep({});
    EXPECT_EQ(huge.Count(), 1U);
}

TEST_F(Steps, TheClockCostsTwoPointsEveryTenthSecondOnlyWhileNothingCoversTheTable)
{
    Game().score = 100;
    screens.window = false;
    // At 9.4 s the clock shows 9, so the penalty is not yet due. It falls when the shown second
    // becomes 10, not when ten full seconds have passed.
    Run(9.4);
    EXPECT_EQ(Game().time, 9);
    EXPECT_EQ(Game().score, 100);
    Run(0.2); // 9.6 s: the whole-second clock shows 10
    EXPECT_EQ(Game().time, 10);
    EXPECT_EQ(Game().score, 98);
    ads.showing = true;
    Run(15);
    EXPECT_EQ(Game().time, 10) << "no play time while an advert shows";
    ads.showing = false;
    screens.window = true;
    Run(15);
    EXPECT_EQ(Game().time, 10) << "nor while a window is open";
}

TEST_F(Steps, EveryStepSavesAndOnlyALaidOutTableIsSaved)
{
    // Counts from here, so that saves made while dealing do not matter.
    const int saves = savedGames.saves;
    Play("S");
    EXPECT_EQ(savedGames.saves, saves + 1);
    if (!savedGames.saved)
        FAIL() << "the step saved nothing";
    EXPECT_EQ(savedGames.saved->waste.size(), 1U);

    // A new record before its deal: losing focus must not put an empty table over the saved game.
    controller->ClearDataAndResetViews();
    games.game = std::make_shared<GameInfo>(GameMode::Classic, GameSource::random, 2, "");
    controller->SaveClassicGame();
    EXPECT_EQ(savedGames.saves, saves + 1);

    games.game = std::make_shared<GameInfo>(GameMode::Classic, GameSource::daily, 2, "");
    Deal(2, GameSource::daily);
    EXPECT_EQ(savedGames.deletes, 1) << "a daily game deletes the saved game when it starts";
    Play("S");
    EXPECT_EQ(savedGames.saves, saves + 1) << "and is never saved";
}

TEST_F(Steps, ARefusedTapCountsAMisclickAndChangesNoPile)
{
    const auto before = controller->Snapshot();
    auto& stack = PileNamed("c6").PlayingCards();
    auto* top = stack.back();
    std::vector<PlayingCard*> run{top};
    // The top of column 6 of seed 1 fits nowhere at the start (it is not among the first worked moves).
    if (controller->Piles().suitPiles[0]->CanAddCards(run))
        GTEST_SKIP();
    // The tap passes the card together with the run it would take along, here just the top card
    // itself.
    controller->OnCardClick(*top, run);
    Run(0.5);
    EXPECT_EQ(Game().cardsMisclicks, 1);
    EXPECT_EQ(Game().steps, 0);
    const auto after = controller->Snapshot();
    EXPECT_EQ(after.columns[6].size(), before.columns[6].size());
    // The input lock must be free again, or the table would stay blocked after a refused tap.
    EXPECT_EQ(inputLock.blocker, 0);
}

} // namespace
} // namespace game::testing
