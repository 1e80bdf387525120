#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <span>

namespace engine
{
class Node;
class Tweens;
} // namespace engine

namespace game
{

class ICardContainer;
class PlayingCard;

/// A looping demonstration of a move: a copy of the cards appears on the first card, glides to the target
/// pile's next place and vanishes, again and again. The hint and the tutorial show their moves with it.
class PhantomCard
{
public:
    /// Makes a plain copy of a card, showing its face or its back, on a new node under `parent`.
    using CopyCard = std::function<PlayingCard&(engine::Node& parent, const PlayingCard& original, bool face)>;

    /// The pauses of one round: before the copy shows, and after it has vanished.
    struct Timing
    {
        double before = 0;
        double after = 2;
    };

    static constexpr double moveSeconds = 1;

    PhantomCard(engine::Tweens& tweens, engine::Node& frontContainer, CopyCard copyCard);

    /// The endless sequence; pausing it hides the copy, killing it destroys the copy. Asserts that `cards`
    /// is not empty.
    engine::Sequence CreatePhantomTween(std::span<PlayingCard* const> cards, ICardContainer& to, Timing timing);

private:
    engine::Node& CopyRun(std::span<PlayingCard* const> cards);

    engine::Tweens& _tweens;
    engine::Node& _frontContainer;
    CopyCard _copyCard;
};

} // namespace game
