/*
 * Exercises the piles of a whole table built by the fixture: what each kind accepts, which cards
 * it turns up or makes touchable, how the waste lays out its cards, and when effects, flips and
 * events happen. Tests put cards down with Lay or draw them by clicking the stock, then let
 * simulated time pass with Frame or Run before they read positions and nodes. State that changes
 * at once is checked without that wait.
 */
#include "engine/tween/Tweens.h"
#include "game/model/CardContainerExtensions.h"
#include "game/model/SuitParticleEffect.h"
#include "game/support/TableFixture.h"

namespace game::testing
{
namespace
{

class Piles : public TableFixture
{
protected:
    void SetUp() override { screens.window = true; }
    std::vector<PlayingCard*> Run1(std::string_view card) { return {&CardOf(card)}; }
    /// Lays cards into a pile as a restored table would.
    void Lay(std::string_view pile, std::initializer_list<std::string_view> names, bool faceUp = true)
    {
        std::vector<PlayingCard*> laid;
        for (auto name : names)
        {
            auto& card = CardOf(name);
            // The side is set before the cards enter the pile, so the pile's own rules have the
            // last word: a column laid face down still turns up its top.
            card.SetVisibleFaceSilent(faceUp);
            laid.push_back(&card);
        }
        CardContainerExtensions::AddCardsAndInitialize(PileNamed(pile), laid);
    }
};

// The bursts are made with the table and reused: a landing takes one, shows it above the cards and gives it
// back to the idle group a second later.
TEST_F(Piles, ALandingBorrowsAnEffectMadeUpFrontAndGivesItBack)
{
    EXPECT_EQ(effects->IdleCount(), 20U);
    EXPECT_EQ(effects->Group().Name(), "Suit Pile Star VFX");
    // The effect is started without waiting for its end, so the checks below see it while it is
    // still in use.
    tasks.Forget(static_cast<SuitPile&>(PileNamed("f2")).SpawnSuitVfx(Suit::Spades));
    ASSERT_EQ(effects->ActiveItems().size(), 1U);
    auto& effect = effects->ActiveItems().front()->GetNode();
    EXPECT_EQ(effect.Parent(), nodes.frontContainerVfx);
    EXPECT_EQ(effect.Rect().Position(), PileNamed("f2").ContainerTransform().Position());
    // Just over the second for which a burst is shown.
    Run(1.05);
    EXPECT_EQ(effects->IdleCount(), 20U);
    EXPECT_EQ(effect.Parent(), &effects->Group());
}

TEST_F(Piles, PlacementRules)
{
    auto& column = PileNamed("c0");
    // An empty column takes a King and refuses a Queen; once it holds the 8 of Spades it wants a
    // red 7, so both the black 7 and the red 6 fail.
    EXPECT_TRUE(column.CanAddCards(Run1("13h")));
    EXPECT_FALSE(column.CanAddCards(Run1("12h")));
    Lay("c0", {"8s"});
    EXPECT_TRUE(column.CanAddCards(Run1("7h")));
    EXPECT_FALSE(column.CanAddCards(Run1("7c")));
    EXPECT_FALSE(column.CanAddCards(Run1("6h")));

    auto& foundation = PileNamed("f0");
    EXPECT_TRUE(foundation.CanAddCards(Run1("1s")));
    std::vector<PlayingCard*> two{&CardOf("1d"), &CardOf("13c")};
    EXPECT_FALSE(foundation.CanAddCards(two)) << "a foundation takes one card at a time";
    Lay("f0", {"1d"});
    EXPECT_TRUE(foundation.CanAddCards(Run1("2d")));
    EXPECT_FALSE(foundation.CanAddCards(Run1("2h")));
    // Neither of these piles takes a card that the foundation above would accept.
    EXPECT_FALSE(PileNamed("waste").CanAddCards(Run1("2d")));
    EXPECT_FALSE(PileNamed("stock").CanAddCards(Run1("2d")));
}

TEST_F(Piles, AColumnTurnsUpItsNewTopOnceAndMakesItMovable)
{
    Lay("c1", {"5c", "9d"}, false);
    auto& stack = static_cast<CardStack&>(PileNamed("c1"));
    int raised = 0;
    // Subscribed after the cards are laid, so the turn of the 9 of Diamonds is not counted and the
    // one event belongs to the 5 of Clubs.
    const auto subscription = stack.OnSetVisibleCard.Subscribe([&](PlayingCard&) { ++raised; });
    EXPECT_TRUE(CardOf("9d").VisibleFace()) << "a column never shows a face-down top";
    CardContainerExtensions::CutCards(stack, Run1("9d"));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(CardOf("5c").VisibleFace());
    EXPECT_TRUE(CardOf("5c").Interactable());
    EXPECT_TRUE(CardOf("5c").CanMove());
    EXPECT_FLOAT_EQ(stack.GetCurrentHeight(), 222);
}

TEST_F(Piles, TheWasteFansItsTopThreeAndTouchesOnlyItsTop)
{
    Lay("stock", {"1h", "2h", "3h", "4h", "5h"}, false);
    auto& deck = static_cast<DeckOfCards&>(PileNamed("stock"));
    // The last card laid is the stock's top, so the draws run from 5h to 1h and the waste holds
    // 5h, 4h, 3h, 2h, 1h from bottom to top.
    for (int i = 0; i < 5; ++i)
        deck.OnClick();
    Frame(0.34);
    Frame(0.34);
    auto& waste = PileNamed("waste");
    const auto& cards = waste.PlayingCards();
    const float x = waste.ContainerTransform().Position().x;
    // Offsets from the waste's own position: the top three are fanned 55 apart and end at 0, and
    // older cards stay under the leftmost of them at -110.
    const float expected[] = {-110, -110, -110, -55, 0};
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(cards[i]->CardTransform().Position().x - x, expected[i], 0.01) << i;
        EXPECT_EQ(cards[i]->VisibleFaceShadow(), i >= 2) << i;
        EXPECT_EQ(cards[i]->Interactable(), i == 4) << i;
        // Indices 0 to 2 lie on one spot, where the bottom card casts the shadow for the stack; 3
        // and 4 lie apart and cast their own.
        EXPECT_EQ(cards[i]->DropsShadow(), i == 0 || i >= 3) << i << ": the stacked cards cast one shadow";
    }
    EXPECT_EQ(cards.back(), &CardOf("1h")) << "the stock's top is drawn first";

    // The top leaves, as a move from the waste takes it: the card that comes out of the stack casts its own.
    CardContainerExtensions::CutCards(waste, Run1("1h"));
    waste.MoveCardsToRightPositions(1);
    Frame(0.34);
    // With four cards left the fan is made of indices 1 to 3. Index 2 has moved out of the stack
    // and casts a shadow again, while index 1 still shares its place with index 0.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(cards[i]->DropsShadow(), i != 1) << i;
}

// Turning the waste back kills its layout, whose late callback would otherwise enable a card in the stock.
TEST_F(Piles, TurningTheWasteBackLeavesEveryCardFaceDownAndUntouchable)
{
    Lay("stock", {"1h", "2h", "3h"}, false);
    auto& deck = static_cast<DeckOfCards&>(PileNamed("stock"));
    for (int i = 0; i < 3; ++i)
        deck.OnClick();
    // The stock is empty after three draws, so this fourth click turns the waste back instead of
    // drawing.
    deck.OnClick(); // at once, while the last draw's layout is still out
    Frame(0.34);
    Frame(0.34);
    const auto& stock = PileNamed("stock").PlayingCards();
    // Stops the test here on a wrong count, as back() below needs a card to return.
    ASSERT_EQ(stock.size(), 3U);
    EXPECT_EQ(stock.back(), &CardOf("3h")) << "the first card drawn is on top again";
    for (auto* card : stock)
    {
        EXPECT_FALSE(card->VisibleFace());
        EXPECT_FALSE(card->Interactable());
    }
    // A second pass through the stock starts with the same card as the first.
    deck.OnClick();
    EXPECT_EQ(PileNamed("waste").PlayingCards().back(), &CardOf("3h"));
}

TEST_F(Piles, AFoundationRaisesFillOnItsThirteenthCard)
{
    auto& foundation = static_cast<SuitPile&>(PileNamed("f2"));
    int fills = 0;
    // The handler counts calls, so raising the event for any card before the King, or twice for
    // the King, would fail the test.
    const auto subscription = foundation.OnFill.Subscribe([&] { ++fills; });
    for (int rank = 1; rank <= 13; ++rank)
        CardContainerExtensions::AddCards(foundation, Run1(std::to_string(rank) + "s"));
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(CardOf("13s").Interactable());
    // Only the top card stays touchable; the Queen was on top until the King covered it.
    EXPECT_FALSE(CardOf("12s").Interactable());
}

TEST_F(Piles, CardsFlipOnlyWhenTheirSideChanges)
{
    auto& card = CardOf("12s");
    card.SetVisibleFaceSilent(true);
    card.UpdateView();
    // The tween count shows whether a flip was started: asking for the side already shown adds
    // none, and neither does a silent change.
    const auto tweensBefore = tweens.Count();
    card.SetVisibleFace(true);
    EXPECT_EQ(tweens.Count(), tweensBefore);
    card.SetVisibleFaceSilent(false);
    EXPECT_EQ(tweens.Count(), tweensBefore);
    // The shadow flag is on here, yet the shadow node stays off because the card shows its back.
    card.SetVisibleFaceShadow(true);
    card.UpdateView();
    EXPECT_TRUE(card.BackTransform().GetNode().ActiveSelf());
    EXPECT_FALSE(card.FaceTransform().GetNode().ActiveSelf());
    EXPECT_FALSE(card.ShadowTransform().GetNode().ActiveSelf());
    card.SetVisibleFace(true);
    EXPECT_GT(tweens.Count(), tweensBefore);
    Run(0.3);
    EXPECT_TRUE(card.FaceTransform().GetNode().ActiveSelf());
    // The flip has to end with the face turned flat to the viewer, not just switched on.
    EXPECT_FLOAT_EQ(card.FaceTransform().LocalEulerAngles().y, 0);
}

TEST_F(Piles, ARunIsTheCardAndEverythingAboveIt)
{
    Lay("c4", {"13h", "12s", "11h", "10s", "9h"});
    std::vector<PlayingCard*> run;
    // The run keeps the pile's order from the asked card upwards, so 13h and 12s below it are left
    // out.
    CardOf("11h").GetMoveCards(run);
    EXPECT_EQ(run, (std::vector<PlayingCard*>{&CardOf("11h"), &CardOf("10s"), &CardOf("9h")}));
}

} // namespace
} // namespace game::testing
