#pragma once

#include "game/model/Suit.h"

#include <cstdint>

namespace game
{

/// A card value: rank 1 (Ace) to 13 (King), suit and colour.
struct Card
{
    std::uint8_t rank = 0;
    Suit suit = Suit::Hearts;
    CardColor color = CardColor::Red;

    constexpr Card() = default;
    constexpr Card(std::uint8_t cardRank, Suit cardSuit, CardColor cardColor)
        : rank(cardRank), suit(cardSuit), color(cardColor)
    {
    }
    /// The colour that belongs to the suit.
    constexpr Card(std::uint8_t cardRank, Suit cardSuit) : Card(cardRank, cardSuit, ColorOf(cardSuit)) {}

    friend constexpr bool operator==(const Card&, const Card&) = default;
};

} // namespace game
