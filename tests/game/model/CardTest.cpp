/*
 * Pins down the order of a new classic deck, the names made from a card and the exact bytes of its
 * saved record.
 */
#include "game/model/Card.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"
#include "game/model/Deck.h"
#include "game/model/GameMode.h"

#include <gtest/gtest.h>

#include <vector>

namespace game
{
namespace
{

TEST(Deck, ClassicOrderIsRankOuterSuitInner)
{
    Deck deck;
    deck.Initialize(GameMode::Classic);
    ASSERT_EQ(deck.cards.size(), 52U);
    EXPECT_EQ(deck.cards[0], Card(1, Suit::Hearts));
    EXPECT_EQ(deck.cards[1], Card(1, Suit::Clubs));
    EXPECT_EQ(deck.cards[2], Card(1, Suit::Diamonds));
    EXPECT_EQ(deck.cards[3], Card(1, Suit::Spades));
    EXPECT_EQ(deck.cards[4], Card(2, Suit::Hearts, CardColor::Red));
    // The index is (rank - 1) * 4 plus the suit's place in the order above: 12 * 4 + 3 = 51.
    EXPECT_EQ(deck.cards[51], Card(13, Suit::Spades, CardColor::Black));
}

TEST(Deck, AnotherModeGivesNoCards)
{
    Deck deck;
    deck.Initialize(GameMode::Classic);
    // The deck is full at this point, so an empty result shows that Initialize drops the old cards
    // first.
    deck.Initialize(static_cast<GameMode>(1));
    EXPECT_TRUE(deck.cards.empty());
}

TEST(Card, PictureNames)
{
    // No colour is passed, so Black here and Red below follow from the suit.
    const Card queen(12, Suit::Spades);
    EXPECT_EQ(queen.GetShortSpriteName(), "Spades.12");
    EXPECT_EQ(queen.GetSpriteName(), "Spades.12.Black");
    EXPECT_EQ(Card(12, Suit::Hearts).ToString(), "Hearts.12.Red");
}

TEST(Card, RecordIsTenBytesAndReadsBack)
{
    foundation::BinaryWriter writer;
    Card(1, Suit::Hearts).Save(writer);
    // Compared byte by byte, since a round trip alone would not notice a changed layout.
    EXPECT_EQ(writer.Bytes(), (std::vector<std::uint8_t>{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));

    foundation::BinaryWriter king;
    Card(13, Suit::Spades).Save(king);
    ASSERT_EQ(king.Bytes().size(), Card::RecordSize);
    foundation::BinaryReader reader(king.Bytes());
    Card read;
    read.Load(reader);
    EXPECT_EQ(read, Card(13, Suit::Spades));
    // Load takes exactly what Save wrote, so records can follow one another in a stream.
    EXPECT_EQ(reader.Remaining(), 0U);
}

} // namespace
} // namespace game
