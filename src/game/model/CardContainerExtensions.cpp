#include "game/model/CardContainerExtensions.h"

#include "engine/scene/Node.h"
#include "game/model/PlayingCard.h"

#include <algorithm>

namespace game
{

// Implements the list changes that moves between piles are made of. A caller cuts cards from one
// pile and adds them to another, and both steps refresh the pile before raising its event, so
// listeners see the updated card states. Reparenting and layout are separate steps, which
// `AddCardsAndInitialize` joins for immediate placement.
void CardContainerExtensions::AddCards(ICardContainer& container, std::span<PlayingCard* const> cards)
{
    // The span must not view this same list, because `push_back` can reallocate the storage under
    // it.
    auto& list = container.PlayingCards();
    for (auto* card : cards)
    {
        list.push_back(card);
        card->SetContainer(&container);
    }
    container.UpdateCardsInfo();
    container.OnAddCardsEvent();
}

void CardContainerExtensions::CutCards(ICardContainer& container, std::span<PlayingCard* const> cards)
{
    auto& list = container.PlayingCards();
    for (auto* card : cards)
        if (const auto found = std::ranges::find(list, card); found != list.end())
            list.erase(found);
    container.UpdateCardsInfo();
    container.OnCutCardsEvent();
}

void CardContainerExtensions::ResetCardsParents(ICardContainer& container)
{
    auto& parent = container.ContainerTransform().GetNode();
    const auto& cards = container.PlayingCards();
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        cards[i]->ChangeParent(parent);
        cards[i]->SetDropShadow(!container.LiesOnCardBelow(i));
    }
}

void CardContainerExtensions::ClearCardList(ICardContainer& container)
{
    container.PlayingCards().clear();
}

void CardContainerExtensions::AddCardsAndInitialize(ICardContainer& container, std::span<PlayingCard* const> cards)
{
    AddCards(container, cards);
    ResetCardsParents(container);
    // Completing the layout at once makes its speed of 1 irrelevant to what is seen.
    container.MoveCardsToRightPositions(1).Complete();
}

} // namespace game
