/*
 * Lays out the waste and decides which card can be taken. `UpdateCardsInfo` sets the state of the
 * cards at once, while `MoveCardsToRightPositions` blocks touches on all of them and gives them
 * back to the top card late in the slide. Whichever of the two runs last decides whether the top
 * card takes touches.
 */
#include "game/model/PoolPile.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"
#include "game/model/PlayingCard.h"

#include <algorithm>

namespace game
{

void PoolPile::UpdateCardsInfo()
{
    const auto count = _cards.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto* card = _cards[i];
        // With five cards, those at 2, 3 and 4 are shaded. The flag is set first because both the
        // refresh and the flip below read it.
        card->SetVisibleFaceShadow(i + 3 >= count);
        if (card->VisibleFace())
            card->UpdateView();
        else
            card->SetVisibleFace(true);
        card->SetInteractable(card == Top());
        card->SetCanMove(card == Top());
    }
}

engine::Sequence PoolPile::MoveCardsToRightPositions(float multiplySpeed)
{
    // This also drops the old layout's pending callback, which could enable a card too early.
    _moveTween.Kill();
    // At 0.5 s and a factor of 2 the slide takes 0.25 s, and the top card is enabled after 0.1875
    // s.
    const double duration = _movingCardsAnimationDuration / multiplySpeed;
    auto sequence = _tweens.NewSequence().SetEase(engine::Ease::OutCubic);
    for (std::size_t i = 0; i < _cards.size(); ++i)
    {
        auto& card = *_cards[i];
        card.KillMoveTweens();
        card.SetInteractable(false);
        card.SetDropShadow(!LiesOnCardBelow(i)); // a card leaving the stack shows its shadow as it slides out
        sequence.Join(MoveCard(card, CardPlace(i), duration))
            .Join(engine::Scale(_tweens, card.CardTransform(), 1.0F, duration).SetEase(engine::Ease::Linear));
    }
    // The callback asks for the top card when it fires: the waste may have changed, or emptied, meanwhile.
    sequence.Join(_tweens.NewSequence().AppendInterval(duration * ENABLE_INTERACTION_TIME).AppendCallback([this] {
        EnableTopCard();
    }));
    _moveTween = sequence.SetTarget(Watch());
    return sequence;
}

glm::vec3 PoolPile::CardPlace(std::size_t index)
{
    // With five cards, index 4 gives 0, index 3 gives 1 and the rest give 2, so offsets are 0, -55
    // and -110 before scaling. The inner minimum keeps the unsigned subtraction from wrapping when
    // `index` is past the end.
    const auto above = std::min(_cards.size() - std::min(index + 1, _cards.size()),
                                static_cast<std::size_t>(VISIBLE_CARDS_UNDER_TOP_CARD_COUNT));
    const float step = -OFFSET_OF_VISIBLE_CARDS * Rect().WorldScale().x;
    return Rect().Position() + glm::vec3(static_cast<float>(above) * step, 0, 0);
}

void PoolPile::EnableTopCard()
{
    if (auto* top = Top())
        top->SetInteractable(true);
}

} // namespace game
