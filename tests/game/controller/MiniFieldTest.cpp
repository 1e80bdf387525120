/*
 * Has MiniFieldInitializer copy a dealt table onto a small set of named nodes, then counts the
 * copies and measures the frame around them. InitializeField may be called again for another
 * table, and Dispose takes the copies away.
 */
#include "game/controller/MiniFieldInitializer.h"
#include "game/model/CardContainerExtensions.h"
#include "game/support/TableFixture.h"

namespace game::testing
{
namespace
{

class MiniField : public TableFixture
{
protected:
    // The nodes are named by kind and index because CopiesIn looks piles up by these names.
    MiniField()
    {
        auto& root = nodes.table->AddChild("miniField");
        auto place = [&root](std::string name) { return &root.AddChild(std::move(name)); };
        std::array<engine::Node*, 7> columns{};
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i] = place("column" + std::to_string(i));
        std::array<engine::Node*, 4> foundations{};
        for (std::size_t i = 0; i < foundations.size(); ++i)
            foundations[i] = place("foundation" + std::to_string(i));
        frame = &place("frame")->Rect();
        // The height of 100 is a placeholder that must be overwritten, while the width of 900 must
        // come through unchanged.
        frame->SetSizeDelta({900, 100});
        miniField = &root.AddComponent<MiniFieldInitializer>(
            MiniFieldParts{*place("stock"), columns, *place("waste"), foundations, *frame});
    }

    [[nodiscard]] std::size_t CopiesIn(std::string_view place) const
    {
        return miniField->GetNode().FindChild(place)->ChildCount();
    }

    engine::RectTransform* frame = nullptr;
    MiniFieldInitializer* miniField = nullptr;
};

TEST_F(MiniField, EveryCardIsCopiedOntoItsPileAndTheFrameFitsTheLongestColumn)
{
    Deal(11);
    miniField->InitializeField(controller->Piles());
    EXPECT_EQ(miniField->PlayingCards().size(), 52U);
    // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24 for the stock.
    EXPECT_EQ(CopiesIn("stock"), 24U);
    EXPECT_EQ(CopiesIn("column6"), 7U);
    EXPECT_EQ(CopiesIn("foundation0"), 0U);
    // The least height applies: 798 * 0.7 + 355.4 = 914.
    EXPECT_FLOAT_EQ(frame->SizeDelta().y, 798 * 0.7F + 355.4F) << "a fresh deal is shorter than the least height";
    EXPECT_FLOAT_EQ(frame->SizeDelta().x, 900);

    controller->ClearDataAndResetViews();
    std::vector<PlayingCard*> hearts;
    for (auto* card : cards)
        if (card->GetCard().suit == Suit::Hearts)
        {
            card->SetVisibleFaceSilent(true);
            // Inserting at the front reverses the order of the deck.
            hearts.insert(hearts.begin(), card);
        }
    CardContainerExtensions::AddCardsAndInitialize(PileNamed("c0"), hearts); // King down to Ace, all face up
    miniField->InitializeField(controller->Piles());
    // Thirteen face-up cards make 12 steps of 67 on top of 222, so 1026 * 0.7 + 355.4 = 1073.6,
    // above the least height.
    EXPECT_FLOAT_EQ(frame->SizeDelta().y, (222 + 12 * 67) * 0.7F + 355.4F);
    EXPECT_EQ(miniField->PlayingCards().size(), 13U) << "the earlier copy is gone";

    miniField->Dispose();
    // The copies are counted a frame after Dispose, so they need not vanish within the call.
    Frame();
    EXPECT_EQ(CopiesIn("column0"), 0U);
    EXPECT_TRUE(miniField->PlayingCards().empty());
}

} // namespace
} // namespace game::testing
