#pragma once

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
        switch (placement)
        {
        case ScorePlacement::SuitPileGetCard: return -75;
        case ScorePlacement::SuitPilePutCard: return 60;
        case ScorePlacement::CardStackOpenCard: return 25;
        case ScorePlacement::PoolPileGetCard: return 45;
        case ScorePlacement::EachTime: return -2;
        case ScorePlacement::UndoUsed: return -25;
        case ScorePlacement::CardStackGetCardFromPackedStack: return -25;
        case ScorePlacement::DeckOfCardsReturnCards: return -175;
        }
        return 0;
    }
};

} // namespace game
