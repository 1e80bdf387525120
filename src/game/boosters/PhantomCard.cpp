/*
 * Builds a ghost copy of a run of cards and a looping sequence that moves it to a pile. The real
 * cards and the pile are only read, so the demonstration changes nothing in the game. The copy
 * belongs to the sequence: killing the sequence destroys it.
 */
#include "game/boosters/PhantomCard.h"

#include "engine/core/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "game/model/ICardContainer.h"
#include "game/model/PlayingCard.h"

#include <cassert>
#include <memory>

namespace game
{

PhantomCard::PhantomCard(engine::Tweens& tweens, engine::Node& frontContainer, CopyCard copyCard)
    : _tweens(tweens), _frontContainer(frontContainer), _copyCard(std::move(copyCard))
{
}

/// The copies show the faces, unless the run comes from the stock, whose cards show their backs.
engine::Node& PhantomCard::CopyRun(std::span<PlayingCard* const> cards)
{
    const auto* from = cards.front()->ActiveContainer();
    const bool face = !from || from->Kind() != PileKind::Stock;
    auto& first = _copyCard(_frontContainer, *cards.front(), face);
    // The other copies are children of the first and keep their originals' positions, so moving
    // the first node carries the whole run.
    for (auto* card : cards.subspan(1))
        _copyCard(first.GetNode(), *card, face).CardTransform().SetPosition(card->CardTransform().Position());
    first.ResetRotations();
    first.ResetScale();
    first.GetNode().SetActive(false);
    return first.GetNode();
}

engine::Sequence PhantomCard::CreatePhantomTween(std::span<PlayingCard* const> cards, ICardContainer& to, Timing timing)
{
    assert(!cards.empty());
    auto& copy = CopyRun(cards);
    auto& rect = copy.Rect();
    // Start and end are fixed here, once; a sequence already made does not follow later changes of
    // the cards or the pile.
    const auto start = cards.front()->CardTransform().Position();
    const auto end = to.GetNextCardPosition();
    auto sequence = _tweens.NewSequence();
    // With the default pauses a round lasts 0 + 1 + 2 = 3 seconds. Each round puts the copy back
    // at the start before showing it, since the last one left it at the target.
    sequence.SetTarget(copy.Watch())
        .AppendInterval(timing.before)
        .AppendCallback([&copy, &rect, start] {
            rect.SetPosition(start);
            copy.SetActive(true);
        })
        .Append(_tweens
                    .To<glm::vec3>([&rect] { return rect.Position(); }, [&rect](glm::vec3 at) { rect.SetPosition(at); },
                                   end, moveSeconds)
                    .SetEase(engine::Ease::InOutSine))
        .AppendCallback([&copy] { copy.SetActive(false); })
        .AppendInterval(timing.after)
        .SetLoops(-1)
        .OnKill([handle = engine::Handle<engine::Node>(copy)] {
            // The node may have been destroyed before the kill, so it is reached through the
            // handle and not through the reference.
            if (auto* alive = handle.Get())
                alive->Destroy();
        });
    return sequence;
}

} // namespace game
