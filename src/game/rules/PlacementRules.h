#pragma once

#include "game/model/Card.h"

#include <span>

namespace game
{

/// The placement tests of the table's piles on plain values; a run lists its lowest card first.
class PlacementRules
{
public:
    static constexpr int king = 13;
    static constexpr int ace = 1;

    /// A column takes a card of the other colour one rank below its top, or a King when empty.
    static constexpr bool StacksOn(int topRank, bool topRed, int cardRank, bool cardRed)
    {
        return topRed != cardRed && topRank == cardRank + 1;
    }
    /// `top` is null for an empty column; only the run's first card is tested.
    static bool ColumnAccepts(const Card* top, std::span<const Card> run);
    /// `bottom` and `top` are null for an empty foundation; it takes exactly one card.
    static bool FoundationAccepts(const Card* bottom, const Card* top, std::span<const Card> run);
};

} // namespace game
