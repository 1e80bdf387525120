#pragma once

#include <vector>

namespace game
{

class ICardContainer;
class PlayingCard;

/// One undoable step of the running deal: where its cards came from, which cards moved (bottom of the run
/// first; none when the step moved nothing), the column card it turned up and the sum of its points before
/// the score's floor at 0.
struct GameStep
{
    ICardContainer* oldCardContainer = nullptr;
    std::vector<PlayingCard*> movedCards;
    bool hasMovedCards = false;
    PlayingCard* openedCard = nullptr;
    int addPoints = 0;

    friend bool operator==(const GameStep&, const GameStep&) = default;

    void SetMovedCards(std::vector<PlayingCard*> cards, ICardContainer& from)
    {
        movedCards = std::move(cards);
        hasMovedCards = true;
        oldCardContainer = &from;
    }
};

} // namespace game
