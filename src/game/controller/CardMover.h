#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

#include <span>

namespace engine
{
class Node;
class Tweens;
} // namespace engine

namespace foundation
{
class VibrationController;
}

namespace game
{

class ICardContainer;
class IInputLock;
class PlayingCard;

/// Animates cards into their pile. Moving cards are drawn in the front layer above every pile, and touches
/// are locked while they travel, so that moves never overlap.
class CardMover
{
public:
    CardMover(engine::Tweens& tweens, IInputLock& inputLock, foundation::VibrationController& vibration,
              engine::Node& frontContainer, engine::Node& frontContainerVfx);

    /// Raised when a move animation has ended: the controller checks for a win or offers auto-solve.
    engine::Event<> OnMoveEnded;

    /// Lifts the cards into the front layer where they stand on screen.
    void MoveCardsToFrontContainer(std::span<PlayingCard* const> cards);
    /// Slides the pile's cards to their places; the lock is released however the animation ends.
    engine::Sequence MoveCardsToEndPosition(ICardContainer& container, std::span<PlayingCard* const> moveCards,
                                            float multiplySpeed);

    [[nodiscard]] engine::Node& FrontContainer() const { return _frontContainer; }
    [[nodiscard]] engine::Node& FrontContainerVFX() const { return _frontContainerVfx; }

private:
    static void Settle(ICardContainer& container);

    engine::Tweens& _tweens;
    IInputLock& _inputLock;
    foundation::VibrationController& _vibration;
    engine::Node& _frontContainer;
    engine::Node& _frontContainerVfx;
};

} // namespace game
