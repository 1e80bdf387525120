/*
 * Visits the table's piles in one fixed order, and builds both the card walk and the card count on
 * that one pile walk, so the three agree on what belongs to the table.
 */
#include "game/controller/TablePiles.h"

#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitPile.h"

namespace game
{

void TablePiles::ForEachPile(const std::function<void(ICardContainer&)>& action) const
{
    action(deckOfCards);
    for (auto* stack : cardStacks)
        action(*stack);
    action(poolPile);
    for (auto* suitPile : suitPiles)
        action(*suitPile);
}

void TablePiles::ForEachCard(const std::function<void(PlayingCard&)>& action) const
{
    // Each copy is taken only when the walk reaches its pile, so a card that the action moves to a
    // later pile is visited there again.
    ForEachPile([&](ICardContainer& pile) {
        // A copy: the action may move the card to another pile.
        const auto cards = pile.PlayingCards();
        for (auto* card : cards)
            action(*card);
    });
}

int TablePiles::CardCount() const
{
    int count = 0;
    ForEachPile([&](ICardContainer& pile) { count += static_cast<int>(pile.PlayingCards().size()); });
    return count;
}

} // namespace game
