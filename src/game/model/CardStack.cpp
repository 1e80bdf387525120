/*
 * Implements the fanned column, where each card's place depends on which cards beneath it are face
 * up. `UpdateCardsInfo` settles the faces and turns up a covered top card; the layout, height and
 * highlight then derive their distances from those faces through `Step`. A refresh therefore has
 * to come before the layout that relies on it.
 */
#include "game/model/CardStack.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/model/ITutorialPlacement.h"
#include "game/model/PlayingCard.h"
#include "game/rules/PlacementRules.h"

namespace game
{

bool CardStack::CanAddCards(std::span<PlayingCard* const> cards)
{
    // With a tutorial set, its answer is final and the column rule is not consulted.
    if (_tutorialMode)
        return _tutorialMode->CanAddCards(*this, cards);
    if (cards.empty())
        return false;
    // Only the run's first card is tested against the column; the order within the run is not
    // checked here.
    const Card first = cards.front()->GetCard();
    const Card* top = Empty() ? nullptr : &Top()->GetCard();
    return PlacementRules::ColumnAccepts(top, std::span(&first, 1));
}

void CardStack::UpdateCardsInfo()
{
    for (std::size_t i = 0; i < _cards.size(); ++i)
    {
        auto* card = _cards[i];
        // Only a face-down top card gets here, so the event is raised once per turn-up: the next
        // refresh finds the card face up and takes the ordinary path.
        if (i + 1 == _cards.size() && !card->VisibleFace())
        {
            TurnUpTop(*card);
            continue;
        }
        card->SetVisibleFaceShadow(card->VisibleFace());
        card->UpdateView();
        card->SetInteractable(card->VisibleFace());
        card->SetCanMove(card->VisibleFace());
    }
}

void CardStack::TurnUpTop(PlayingCard& card)
{
    card.SetVisibleFaceShadow(true);
    card.SetVisibleFace(true);
    // The face is already up when listeners run, but the card is made interactable and movable
    // only after they return.
    OnSetVisibleCard.Raise(card);
    card.SetInteractable(true);
    card.SetCanMove(true);
}

engine::Sequence CardStack::MoveCardsToRightPositions(float multiplySpeed)
{
    auto sequence = _tweens.NewSequence().SetEase(engine::Ease::OutCubic);
    for (std::size_t i = 0; i < _cards.size(); ++i)
        sequence.Join(MoveCard(*_cards[i], CardPlace(i), MoveDuration / multiplySpeed));
    return sequence;
}

glm::vec3 CardStack::GetNextCardPosition()
{
    return CardPlace(_cards.size());
}

glm::vec3 CardStack::CardPlace(std::size_t index)
{
    glm::vec3 place = Rect().Position();
    // With two face-down cards under a face-up one, index 2 lies 15 + 15 = 30 units down and index
    // 3, the next free place, 97. World scale converts these layout units.
    for (std::size_t i = 0; i < index && i < _cards.size(); ++i)
        place.y -= Rect().WorldScale().y * Step(*_cards[i]);
    return place;
}

float CardStack::GetCurrentHeight() const
{
    return _cards.empty() ? 0 : CARD_SIZE + StepsBelowAllButTop();
}

void CardStack::PrepareHighlight()
{
    auto& rect = _highlight.Graphic().GetNode().Rect();
    rect.SetSizeDelta({rect.SizeDelta().x, HIGHLIGHT_HEIGHT + StepsBelowAllButTop()});
}

float CardStack::StepsBelowAllButTop() const
{
    float steps = 0;
    // Writing `i + 1 < size` keeps an empty column from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < _cards.size(); ++i)
        steps += Step(*_cards[i]);
    return steps;
}

float CardStack::Step(const PlayingCard& card)
{
    return card.VisibleFace() ? OFFSET : OFFSET_FOR_CLOSED;
}

} // namespace game
