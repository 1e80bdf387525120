#pragma once

#include "game/model/ICardContainer.h"

#include <span>

namespace game
{

/// The operations every pile shares. Every move of the game is a cut from its source followed by an add to
/// its target; the refreshes these trigger (a column turning up its new top, the waste enabling its top) are
/// how the game notices turned-up cards.
class CardContainerExtensions
{
public:
    /// Appends the cards in order and makes the pile their holder; then one refresh and one notification.
    static void AddCards(ICardContainer& container, std::span<PlayingCard* const> cards);
    /// Removes each card's first occurrence (a card that is not there is skipped); then one refresh and one
    /// notification. The cards keep naming their old pile until they are added elsewhere.
    static void CutCards(ICardContainer& container, std::span<PlayingCard* const> cards);
    /// Hangs every card of the pile under the pile's rectangle where it stands on screen. A card that comes to
    /// rest exactly on another drops no shadow of its own, so a stack shows the one soft shadow of a card.
    static void ResetCardsParents(ICardContainer& container);
    /// Empties the list without refresh or notification.
    static void ClearCardList(ICardContainer& container);
    /// Adds the cards and sets them at their places at once, as when a layout is dealt or restored.
    static void AddCardsAndInitialize(ICardContainer& container, std::span<PlayingCard* const> cards);
};

} // namespace game
