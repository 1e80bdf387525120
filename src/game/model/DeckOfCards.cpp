/*
 * Runs the stock's tap, which either draws one card to the waste or turns the whole waste back.
 * Both paths ask the tutorial before changing anything, then change the lists, record the moved
 * cards in the current step and raise `OnStep` last. They share one tween handle for the waste's
 * layout, which is killed before new movement starts.
 */
#include "game/model/DeckOfCards.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/audio/VibrationController.h"
#include "game/controller/CardMover.h"
#include "game/controller/CurrentGameStep.h"
#include "game/model/CardContainerExtensions.h"
#include "game/model/ITutorialPlacement.h"
#include "game/model/PlayingCard.h"
#include "game/model/PoolPile.h"

#include <algorithm>
#include <vector>

namespace game
{

DeckOfCards::DeckOfCards(engine::Node& node, engine::Tweens& tweens, engine::Graphic& highlight, StockLinks links)
    : CardPile(node, tweens, highlight), _links(links)
{
}

void DeckOfCards::UpdateCardsInfo()
{
    for (auto* card : _cards)
    {
        card->SetVisibleFace(false);
        card->SetVisibleFaceShadow(false);
        card->SetInteractable(false);
        card->SetCanMove(false);
    }
    UpdateIcons();
}

void DeckOfCards::UpdateIcons()
{
    // Depends on the waste too, so the symbols can become outdated when only the waste changes.
    const bool nothingLeft = Empty() && _links.waste.Empty();
    _links.iconClose.SetActive(nothingLeft);
    _links.iconRepeat.SetActive(!nothingLeft);
}

void DeckOfCards::OnClick()
{
    if (!Empty())
        Draw();
    else if (!_links.waste.Empty())
        TurnWasteBack();
}

void DeckOfCards::Draw()
{
    // A copy of the pointer, since the cut below removes the card from the stock's list. `OnClick`
    // has made sure that there is a top card.
    const std::vector<PlayingCard*> cards{Top()};
    if (TutorialRefuses(_links.waste, cards))
        return;
    _links.audio.PlayCommon(foundation::Sounds::DeckClick);
    _links.vibration.Pop();
    auto& card = *cards.front();
    card.CardTransform().SetLocalScale(glm::vec3(DrawScale));
    engine::Scale(_tweens, card.CardTransform(), 1.0F, DrawScaleDuration);
    // The cut must precede the add: the card's holder becomes the waste only in `AddCards`, and
    // the step is then told the stock as the source.
    CardContainerExtensions::CutCards(*this, cards);
    CardContainerExtensions::AddCards(_links.waste, cards);
    _links.step.Get().SetMovedCards(cards, *this);
    _links.mover.MoveCardsToFrontContainer(cards);
    _moveCardToPoolTween.Kill();
    _moveCardToPoolTween = _links.waste.MoveCardsToRightPositions(3);
    CardContainerExtensions::ResetCardsParents(_links.waste);
    OnStep.Raise();
}

void DeckOfCards::TurnWasteBack()
{
    // Reversed so the draw order repeats: a waste of A, B, C with C on top becomes a stock of C,
    // B, A, and A is drawn first again.
    std::vector<PlayingCard*> cards(_links.waste.PlayingCards().rbegin(), _links.waste.PlayingCards().rend());
    if (TutorialRefuses(*this, cards))
        return;
    _links.audio.PlayCommon(foundation::Sounds::DeckReshuffle);
    _links.vibration.Pop();
    // The waste's layout must not outlive its cards' stay there: its late callback would enable a stock card.
    _links.waste.KillMoveTween();
    // The waste gets no refresh or cut event here; `cards` is a separate copy, so clearing the
    // list does not affect it.
    CardContainerExtensions::ClearCardList(_links.waste);
    CardContainerExtensions::AddCards(*this, cards);
    _moveCardToPoolTween.Kill();
    _links.mover.MoveCardsToEndPosition(*this, cards, 2);
    // Back to the waste's own order for the step record. This has to follow the add and the move,
    // which need the stock's order, and the vector is given away on the next line.
    std::ranges::reverse(cards);
    _links.step.Get().SetMovedCards(std::move(cards), _links.waste);
    OnDeckResetCards.Raise();
    OnStep.Raise();
}

bool DeckOfCards::TutorialRefuses(ICardContainer& target, std::span<PlayingCard* const> cards) const
{
    // Without a tutorial nothing is refused. The target's own `CanAddCards` is not asked, as the
    // stock's answers false to everything.
    return _tutorialMode && !_tutorialMode->CanAddCards(target, cards);
}

} // namespace game
