#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <span>

namespace engine
{
class RectTransform;
class Tweens;
} // namespace engine

namespace game
{

class PlayingCard;

/// One kind of end animation over the 52 foundation cards, which lie in the front layer; the cards come to
/// rest face down at `endPath`.
class CardsWinAnimation
{
public:
    virtual ~CardsWinAnimation() = default;
    virtual engine::Sequence StartAnimation(engine::Tweens& tweens, std::span<PlayingCard* const> cards,
                                            engine::RectTransform& endPath) = 0;
    engine::Event<> StartLoop;
};

} // namespace game
