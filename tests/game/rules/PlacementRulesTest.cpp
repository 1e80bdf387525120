/*
 * Checks the two placement rules on plain cards, without a table: what a column and a foundation
 * accept on a given top card. A null pointer stands for an empty pile, and the cards to be placed
 * come as a list with the lowest in the pile first.
 */
#include "game/rules/PlacementRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace game
{
namespace
{

const Card blackEight(8, Suit::Clubs);

TEST(PlacementRules, ColumnsTakeTheOtherColourOneLowerAndEmptyOnesOnlyAKing)
{
    // Only the first card of a run has to fit the pile: the King opens the empty column and the
    // Queen follows it.
    const std::vector<Card> kingRun{{13, Suit::Hearts}, {12, Suit::Spades}};
    const std::vector<Card> queen{{12, Suit::Hearts}};
    EXPECT_TRUE(PlacementRules::ColumnAccepts(nullptr, kingRun));
    EXPECT_FALSE(PlacementRules::ColumnAccepts(nullptr, queen));
    EXPECT_TRUE(PlacementRules::ColumnAccepts(&blackEight, std::vector<Card>{{7, Suit::Diamonds}}));
    EXPECT_FALSE(PlacementRules::ColumnAccepts(&blackEight, std::vector<Card>{{7, Suit::Spades}}));
    EXPECT_FALSE(PlacementRules::ColumnAccepts(&blackEight, std::vector<Card>{{6, Suit::Hearts}}));
    // An empty run is refused, even where the column could take a card.
    EXPECT_FALSE(PlacementRules::ColumnAccepts(&blackEight, std::vector<Card>{}));
}

TEST(PlacementRules, FoundationsTakeOneCardOfTheirSuitOneHigher)
{
    const Card ace(1, Suit::Spades);
    const Card two(2, Suit::Spades);
    EXPECT_TRUE(PlacementRules::FoundationAccepts(nullptr, nullptr, std::vector<Card>{{1, Suit::Diamonds}}));
    EXPECT_FALSE(PlacementRules::FoundationAccepts(nullptr, nullptr, std::vector<Card>{two}));
    // The pile is given by its bottom and its top card; with one card in it, both are the ace.
    EXPECT_TRUE(PlacementRules::FoundationAccepts(&ace, &ace, std::vector<Card>{two}));
    // Two cards are refused although the first of them would fit alone.
    EXPECT_FALSE(PlacementRules::FoundationAccepts(&ace, &ace, std::vector<Card>{two, {1, Suit::Hearts}}));
    EXPECT_FALSE(PlacementRules::FoundationAccepts(&ace, &ace, std::vector<Card>{{2, Suit::Clubs}}));
}

} // namespace
} // namespace game
