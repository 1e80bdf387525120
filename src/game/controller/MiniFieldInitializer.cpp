/*
 * Rebuilds a miniature of the table by copying each card's node into the container that matches
 * its pile, then sizes the frame to the columns. The list of copies is what `Dispose` works from,
 * so each copy has to be entered there.
 */
#include "game/controller/MiniFieldInitializer.h"

#include "engine/scene/Node.h"
#include "game/model/CardStack.h"
#include "game/model/DeckOfCards.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"
#include "game/model/SuitPile.h"

#include <algorithm>

namespace game
{

void MiniFieldInitializer::InitializeField(const TablePiles& piles)
{
    // Without this, a second call would lay new copies over the old ones.
    Dispose();
    CloneCards(piles.deckOfCards, _parts.deckOfCardsContainer);
    CloneCards(piles.poolPile, _parts.poolPileContainer);
    for (std::size_t i = 0; i < piles.suitPiles.size(); ++i)
        CloneCards(*piles.suitPiles[i], *_parts.suitPileContainers[i]);
    float tallest = 0;
    for (std::size_t i = 0; i < piles.cardStacks.size(); ++i)
    {
        CloneCards(*piles.cardStacks[i], *_parts.cardStackContainers[i]);
        tallest = std::max(tallest, piles.cardStacks[i]->GetCurrentHeight());
    }
    auto& frame = _parts.frameWindow;
    // Only the height changes. Columns up to 798 give 798 * 0.7 + 355.4 = 914; a tallest column of
    // 1000 gives 1055.4.
    frame.SetSizeDelta({frame.SizeDelta().x, std::max(MIN_SIZE, tallest) * FieldScale + OFFSET_SIZE});
}

void MiniFieldInitializer::Dispose()
{
    // Clearing the list alone would leave the copied nodes in their containers.
    for (auto* card : _playingCards)
        card->Destroy();
    _playingCards.clear();
}

// A copy of a card is its pictures where the card lies in its pile; the copy takes no touches and plays nothing.
void MiniFieldInitializer::CloneCards(ICardContainer& pile, engine::Node& container)
{
    for (const auto* card : pile.PlayingCards())
    {
        const auto& original = card->GetNode();
        auto& copy = container.AddChild(original.Name());
        // Size and position are taken over unscaled; `FieldScale` enters only the frame's height.
        copy.Rect().SetSizeDelta(original.Rect().SizeDelta());
        copy.Rect().SetLocalPosition(original.Rect().LocalPosition());
        for (std::size_t i = 0; i < original.ChildCount(); ++i)
            original.Child(i).Clone(copy);
        _playingCards.push_back(&copy);
    }
}

} // namespace game
