/*
 * Supplies the pile behaviour that subclasses use or override: positions, highlight switching and
 * card moves. By default every card lies at the pile's own position, so layouts differ only where
 * a subclass replaces these methods.
 */
#include "game/model/CardPile.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"
#include "game/model/PlayingCard.h"

namespace game
{

CardPile::CardPile(engine::Node& node, engine::Tweens& tweens, engine::Graphic& highlight)
    : CardContainerEventBase(node), _tweens(tweens), _highlight(tweens, highlight)
{
    // Room for a full deck, so the list does not reallocate while it holds up to 52 cards.
    _cards.reserve(52);
}

glm::vec3 CardPile::GetNextCardPosition()
{
    return Rect().Position();
}

glm::vec3 CardPile::CardPlace(std::size_t)
{
    return Rect().Position();
}

void CardPile::SetActiveHighlight(bool active)
{
    if (_highlight.Shown() == active)
        return;
    // Runs before stopping as well as before starting.
    PrepareHighlight();
    if (active)
        _highlight.Start();
    else
        _highlight.Stop();
}

engine::Sequence CardPile::MoveAllToPilePlace(float multiplySpeed)
{
    auto sequence = _tweens.NewSequence().SetEase(engine::Ease::OutCubic);
    // A higher speed shortens each move: at 2, the 0.5 seconds become 0.25.
    for (auto* card : _cards)
        sequence.Join(MoveCard(*card, Rect().Position(), MoveDuration / multiplySpeed));
    return sequence;
}

engine::Tween CardPile::MoveCard(PlayingCard& card, glm::vec3 world, double duration)
{
    return engine::Move(_tweens, card.CardTransform(), world, duration).SetEase(engine::Ease::Linear);
}

} // namespace game
