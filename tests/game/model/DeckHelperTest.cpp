/*
 * Converts each suit's lowest and highest card to its byte and back, asks the byte for its colour,
 * then tries suits and indices outside the four.
 */
#include "game/model/DeckHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game
{
namespace
{

TEST(DeckHelper, CardBytesRunBySuitIndexAndRank)
{
    struct Case
    {
        Card card;
        int cardByte;
        bool red;
    };
    // A byte is 14 * suit index + rank, so the thirteenth Spade is 14 * 2 + 13 = 41, and a new
    // suit starts two above the last card of the one before.
    const Case cases[] = {
        {{1, Suit::Hearts}, 1, true},     {{13, Suit::Hearts}, 13, true}, {{1, Suit::Diamonds}, 15, true},
        {{13, Suit::Diamonds}, 27, true}, {{1, Suit::Spades}, 29, false}, {{13, Suit::Spades}, 41, false},
        {{1, Suit::Clubs}, 43, false},    {{13, Suit::Clubs}, 55, false},
    };
    for (const auto& [card, cardByte, red] : cases)
    {
        EXPECT_EQ(DeckHelper::CardToByte(card), cardByte);
        EXPECT_EQ(DeckHelper::IsRed(static_cast<std::uint8_t>(cardByte)), red) << cardByte;
        EXPECT_EQ(DeckHelper::ByteToCard(static_cast<std::uint8_t>(cardByte)), card);
    }
}

TEST(DeckHelper, UnknownSuitsMapOutsideTheFourAndBadIndicesFail)
{
    EXPECT_EQ(DeckHelper::SuitIndex(static_cast<Suit>(3)), 4);
    // An unknown suit counts as index 4: 14 * 4 + 7 = 63, above the highest real card byte, 55.
    EXPECT_EQ(DeckHelper::CardToByte({7, static_cast<Suit>(16), CardColor::Black}), 63);
    EXPECT_EQ(DeckHelper::SuitValue(3), Suit::Clubs);
    for (const int bad : {-1, 4})
    {
        try
        {
            DeckHelper::SuitValue(bad);
            // Reached only if nothing was thrown; without it a missing exception would pass.
            ADD_FAILURE() << bad;
        }
        catch (const std::out_of_range& failure)
        {
            EXPECT_EQ(std::string(failure.what()), "Bad suit index = " + std::to_string(bad));
        }
    }
}

} // namespace
} // namespace game
