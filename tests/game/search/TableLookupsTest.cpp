/*
 * Asks the lookups about cards of a partly played deal and checks the answers against the piles
 * those cards were read from. Cards are named by suit index and rank, as the lookups expect. The
 * tests cover the distance of a card in the stock and waste, the kind of pile it lies on, the
 * cards that move with it, and a card that lies nowhere.
 */
#include "game/search/TableLookups.h"

#include "game/model/DeckHelper.h"
#include "game/search/PositionCodec.h"
#include "game/support/DealReplay.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game
{
namespace
{

using testing::DealReplay;

/// Seed 28 after three stock turns and its first move: the Ace of Hearts on foundation 0.
DealReplay Replay()
{
    // The Ace leaves its column before the stock is turned. That keeps 52 - 28 - 3 = 21 cards in
    // the stock and three in the waste, the numbers the tests below work with.
    DealReplay replay(28);
    replay.Play("1h>f0 S3");
    return replay;
}

struct Where
{
    int suitIndex;
    int rank;
};

Where Of(const TableCard& card)
{
    // DeckHelper gives the suit index that the lookups use; Hearts is 0 and Spades is 2 in the
    // calls below.
    return {DeckHelper::SuitIndex(card.card.suit), card.card.rank};
}

TEST(TableLookups, StockDistanceAndPileKindOfEveryPlace)
{
    // The replay is kept in a local because `table` may refer into it and is read until the end of
    // the test.
    const auto replay = Replay();
    const auto& table = replay.Table();
    const TableLookups lookups(table);
    const auto stockCount = static_cast<int>(table.stock.size());
    ASSERT_EQ(table.waste.size(), 3U);
    // The back of the stock is its top. With 21 cards, the front card has a distance of 21 - 0 =
    // 21 and the top one 21 - 20 = 1.
    for (int index = 0; index < stockCount; ++index)
    {
        const auto [suit, rank] = Of(table.stock[static_cast<std::size_t>(index)]);
        EXPECT_EQ(lookups.CardsCountInTheDeckBeforeThisCard(suit, rank), stockCount - index);
        EXPECT_EQ(lookups.FindTheCardContainerAndTakeItsValue(suit, rank), 3);
    }
    const auto waste = [&](std::size_t index) { return Of(table.waste[index]); };
    // A covered waste card comes round again after the rest of the stock. Turning the waste over
    // puts its bottom card on top, so that one is card 21 + 1 = 22 and the next is 23, while the
    // open waste top needs no turn and gives 0.
    EXPECT_EQ(lookups.CardsCountInTheDeckBeforeThisCard(waste(0).suitIndex, waste(0).rank), stockCount + 1);
    EXPECT_EQ(lookups.CardsCountInTheDeckBeforeThisCard(waste(1).suitIndex, waste(1).rank), stockCount + 2);
    EXPECT_EQ(lookups.CardsCountInTheDeckBeforeThisCard(waste(2).suitIndex, waste(2).rank), 0);
    EXPECT_EQ(lookups.FindTheCardContainerAndTakeItsValue(waste(0).suitIndex, waste(0).rank), 3);
    const auto column = Of(table.columns[6].front());
    EXPECT_EQ(lookups.CardsCountInTheDeckBeforeThisCard(column.suitIndex, column.rank), 0);
    EXPECT_EQ(lookups.FindTheCardContainerAndTakeItsValue(column.suitIndex, column.rank), 2);
    // The pile values seen here are 1 for a foundation, 2 for a column and 3 for stock and waste
    // alike.
    EXPECT_EQ(lookups.FindTheCardContainerAndTakeItsValue(0, 1), 1);
}

TEST(TableLookups, CardsThatWillMoveAndTheirPiles)
{
    const auto replay = Replay();
    const auto& table = replay.Table();
    const TableLookups lookups(table);
    // Index 5 of seven is the card just under the top, and moving it takes the top along, hence
    // two cards.
    const auto underColumnTop = Of(table.columns[6][5]);
    EXPECT_EQ(lookups.GetCardsThatWillMove(underColumnTop.suitIndex, underColumnTop.rank).cards.size(), 2U);
    const auto wasteTop = Of(table.waste.back());
    const auto top = lookups.GetCardsThatWillMove(wasteTop.suitIndex, wasteTop.rank);
    EXPECT_EQ(top.cards, std::vector{table.waste.back().card});
    EXPECT_FALSE(top.clickOnDeck);
    const auto wasteBottom = Of(table.waste.front());
    // A waste card with others on it cannot be picked up directly, so the lookup asks for a click
    // on the deck instead. The same holds for a stock card, which brings no cards to move.
    EXPECT_TRUE(lookups.GetCardsThatWillMove(wasteBottom.suitIndex, wasteBottom.rank).clickOnDeck);
    const auto stocked = Of(table.stock.front());
    const auto deep = lookups.GetCardsThatWillMove(stocked.suitIndex, stocked.rank);
    EXPECT_TRUE(deep.clickOnDeck);
    EXPECT_TRUE(deep.cards.empty());
    EXPECT_EQ(lookups.GetCardsThatWillMove(0, 1).cards, std::vector{Card(1, Suit::Hearts)});

    // The pile lookup also takes a position node, made here from the same table so that both
    // describe one state. Unlike the value 3 above, its answer tells stock and waste apart.
    const auto node = PositionCodec::Decode(PositionCodec::FromTable(table));
    EXPECT_EQ(lookups.GetCardContainerByCardInfo(0, 1, node), (PileRef{PileKind::Foundation, 0}));
    EXPECT_EQ(lookups.GetCardContainerByCardInfo(underColumnTop.suitIndex, underColumnTop.rank, node),
              (PileRef{PileKind::Column, 6}));
    EXPECT_EQ(lookups.GetCardContainerByCardInfo(wasteTop.suitIndex, wasteTop.rank, node).kind, PileKind::Waste);
    EXPECT_EQ(lookups.GetCardContainerByCardInfo(stocked.suitIndex, stocked.rank, node).kind, PileKind::Stock);
}

TEST(TableLookups, ACardOnNoPileIsAFailure)
{
    const TableSnapshot empty;
    const TableLookups lookups(empty);
    // These two lookups answer 0 for a card on no pile, while the two below throw. A distance of 0
    // therefore does not prove a card is missing: column cards and the waste top give it too.
    EXPECT_EQ(lookups.FindTheCardContainerAndTakeItsValue(2, 5), 0);
    EXPECT_EQ(lookups.CardsCountInTheDeckBeforeThisCard(2, 5), 0);
    try
    {
        (void)lookups.GetCardsThatWillMove(2, 5);
        // Reached when nothing was thrown. The try block stands in for EXPECT_THROW because the
        // message is compared as well.
        ADD_FAILURE();
    }
    catch (const std::runtime_error& failure)
    {
        EXPECT_STREQ(failure.what(), "Not found card by card info Spades-5.\nCard in byte = 33.");
    }
    EXPECT_THROW((void)lookups.GetCardContainerByCardInfo(2, 5, Node{}), std::runtime_error);
}

} // namespace
} // namespace game
