#pragma once

#include <array>
#include <cstddef>

namespace game
{

/// The scoring events of a deal.
enum class ScorePlacement
{
    SuitPileGetCard = 0,                 // a card leaves a foundation for another kind of pile
    SuitPilePutCard = 1,                 // a card lands on a foundation from another kind of pile
    CardStackOpenCard = 2,               // a column turns up its new top card during play
    PoolPileGetCard = 3,                 // a card leaves the waste for any pile but the stock
    EachTime = 4,                        // every tenth second of play
    UndoUsed = 5,                        // an undo
    CardStackGetCardFromPackedStack = 6, // a run shuffled between columns that could go straight back
    DeckOfCardsReturnCards = 7,          // the waste turned back into the stock
};

/// The points of each scoring event.
class ScoreTable
{
public:
    [[nodiscard]] static constexpr int Points(ScorePlacement placement)
    {
        constexpr std::array<int, 8> points{-75, 60, 25, 45, -2, -25, -25, -175};
        const auto index = static_cast<std::size_t>(placement);
        return index < points.size() ? points[index] : 0;
    }
};

} // namespace game
