/*
 * Sends touch phases at screen points to the table and checks which pile a card ends on, which
 * steps and misclicks the record counts and whether the input lock is free again. Points are
 * looked up from the cards and piles as they lie, with offsets added to make a drag. Each test
 * starts from the same deal of seed 1 with no window open, and where a card has to travel, time is
 * run before its place is read.
 */
#include "engine/ui/Image.h"
#include "game/support/TableFixture.h"

namespace game::testing
{
namespace
{

class TouchInput : public TableFixture
{
protected:
    // Seed 1 deals the ace of diamonds face up and the nine of spades where it fits on column 3 (the first
    // worked game opens with 1d>f0 and 9s>c3).
    void SetUp() override
    {
        // An open window ends a drag, as the mid-drag test shows, so the flag is cleared before
        // the deal.
        screens.window = false;
        Deal(1);
    }
    // Looked up anew at each call, and a dragged card takes its point along. A test that needs the
    // starting point later keeps it in a variable.
    glm::vec2 At(std::string_view card) { return ScreenOf(CardOf(card).CardTransform()); }
    glm::vec2 AtPile(std::string_view pile) { return ScreenOf(PileNamed(pile).ContainerTransform()); }
};

TEST_F(TouchInput, ATapPlaysTheCardWhereItFits)
{
    Touch(engine::TouchPhase::Began, At("1d"));
    Touch(engine::TouchPhase::Ended, At("1d"));
    Run(0.5);
    EXPECT_EQ(CardOf("1d").ActiveContainer(), &PileNamed("f0"));
    EXPECT_EQ(Game().steps, 1);
    EXPECT_EQ(inputLock.blocker, 0);
}

TEST_F(TouchInput, ADragDropsTheRunOnThePileBeneath)
{
    Play("1d>f0"); // turns up the card the nine goes on
    Run(0.5);
    // The drop need not hit a centre: it is 40 units off the point of the column's last card.
    DragTo(At("9s"), ScreenOf(PileNamed("c3").PlayingCards().back()->CardTransform()) + glm::vec2(0, 40));
    Run(0.5);
    EXPECT_EQ(CardOf("9s").ActiveContainer(), &PileNamed("c3"));
    EXPECT_EQ(Game().cardsMisclicks, 0);
}

TEST_F(TouchInput, ALiftThatComesWithTheLastMoveDropsWhereTheFingerIs)
{
    Touch(engine::TouchPhase::Began, At("1d"));
    Touch(engine::TouchPhase::Moved, At("1d") + glm::vec2(0, 300));
    // The one move before this both lifts the ace and points 300 units away along y. The release
    // is elsewhere, at f0, and that last point has to decide the pile.
    Touch(engine::TouchPhase::Ended, AtPile("f0"));
    Run(0.5);
    EXPECT_EQ(CardOf("1d").ActiveContainer(), &PileNamed("f0"));
    EXPECT_EQ(Game().cardsMisclicks, 0);
}

TEST_F(TouchInput, ADropOnNoPileSlidesBackAndCountsAMisclick)
{
    const auto start = At("9s");
    auto* home = CardOf("9s").ActiveContainer();
    DragTo(start, {560, 2300});
    Run(0.6);
    EXPECT_EQ(CardOf("9s").ActiveContainer(), home);
    EXPECT_EQ(Game().cardsMisclicks, 1);
    // The owner alone does not prove the return: the card must also lie within half a unit of
    // where it started.
    EXPECT_NEAR(At("9s").x, start.x, 0.5);
    EXPECT_NEAR(At("9s").y, start.y, 0.5);
    EXPECT_EQ(inputLock.blocker, 0);
}

TEST_F(TouchInput, SmallMovesDoNotMoveTheCardAndAShortDragIsATap)
{
    const auto start = At("1d");
    Touch(engine::TouchPhase::Began, start);
    // 1.5 units stay below the distance at which a card starts to follow the finger.
    Touch(engine::TouchPhase::Moved, start + glm::vec2(1.5F, 0));
    EXPECT_NEAR(At("1d").x, start.x, 1e-3);
    // Thirty units are still short enough for the release to count as a tap, so the ace goes to f0
    // although the finger stayed near its start.
    Touch(engine::TouchPhase::Moved, start + glm::vec2(30, 0));
    Touch(engine::TouchPhase::Ended, start + glm::vec2(30, 0));
    Run(0.5);
    EXPECT_EQ(CardOf("1d").ActiveContainer(), &PileNamed("f0"));
}

TEST_F(TouchInput, TheStockDrawsOnReleaseOnlyWhenTheFingerStayed)
{
    const auto stock = AtPile("stock");
    Touch(engine::TouchPhase::Began, stock);
    Touch(engine::TouchPhase::Moved, stock + glm::vec2(0, 200));
    Touch(engine::TouchPhase::Ended, stock + glm::vec2(0, 200));
    EXPECT_TRUE(PileNamed("waste").PlayingCards().empty());
    Touch(engine::TouchPhase::Began, stock);
    // The press alone draws nothing; the card comes with the release.
    EXPECT_TRUE(PileNamed("waste").PlayingCards().empty());
    Touch(engine::TouchPhase::Ended, stock);
    // Checked without a Run: the waste owns the card at the release, before any time is given for
    // its movement.
    EXPECT_EQ(PileNamed("waste").PlayingCards().size(), 1U);
    // One step in all, so the press that slid off the stock counted none.
    EXPECT_EQ(Game().steps, 1);
}

TEST_F(TouchInput, AWindowOpeningMidDragReturnsTheRunWithoutAMisclick)
{
    const auto start = At("9s");
    auto* home = CardOf("9s").ActiveContainer();
    Touch(engine::TouchPhase::Began, start);
    Touch(engine::TouchPhase::Moved, start + glm::vec2(200, 300));
    screens.window = true;
    // No Ended phase follows, so the run's return has to come from the open window and not from a
    // release.
    Touch(engine::TouchPhase::Moved, start + glm::vec2(220, 300));
    Run(1.2);
    EXPECT_EQ(CardOf("9s").ActiveContainer(), home);
    EXPECT_EQ(Game().cardsMisclicks, 0);
    EXPECT_NEAR(At("9s").y, start.y, 0.5);
    EXPECT_EQ(inputLock.blocker, 0);
}

// Over the foot of a long column lies the bottom bar, a layer above the table: its buttons keep their presses,
// its picture takes none and leaves the cards beneath to the table.
TEST_F(TouchInput, OnlyAControlAboveTheTableKeepsATouchFromTheCardBeneath)
{
    auto& layer = nodes.table->AddChild("above");
    auto& canvas = layer.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(1);
    auto& cover = layer.AddChild("cover");
    // Placed on the ace itself, so one touch point lies on both and the layers decide which of
    // them gets it.
    cover.Rect().SetPosition(CardOf("1d").CardTransform().Position());
    auto& face = cover.AddComponent<engine::Image>();
    Frame();
    Touch(engine::TouchPhase::Began, At("1d"));
    EXPECT_FALSE(touchInput->Touch().isCardsDrag) << "a control's press";
    Touch(engine::TouchPhase::Ended, At("1d"));
    Run(0.5);
    // A press taken by the cover must not turn into a tap on the card at release.
    EXPECT_EQ(Game().steps, 0);

    // The same image in the same place now lets touches through. That the ace plays shows that the
    // cover, and not the point, held it back before.
    face.SetRaycastTarget(false);
    Touch(engine::TouchPhase::Began, At("1d"));
    Touch(engine::TouchPhase::Ended, At("1d"));
    Run(0.5);
    EXPECT_EQ(CardOf("1d").ActiveContainer(), &PileNamed("f0")) << "a picture's";
}

TEST_F(TouchInput, AFaceDownCardLiftsNothing)
{
    // The head of column 6's bottom card, above where the face-up top card begins.
    const auto head = ScreenOf(PileNamed("c6").PlayingCards().front()->CardTransform()) - glm::vec2(0, 80);
    Touch(engine::TouchPhase::Began, head);
    // The touch is followed but holds no cards: active and isCardsDrag are separate answers, and
    // the release below plays nothing.
    EXPECT_TRUE(touchInput->Touch().active);
    EXPECT_FALSE(touchInput->Touch().isCardsDrag);
    Touch(engine::TouchPhase::Ended, head);
    EXPECT_EQ(Game().steps, 0);
}

} // namespace
} // namespace game::testing
