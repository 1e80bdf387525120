/*
 * Builds the animation that carries cards to their pile: lock touches, lift the cards to the front
 * layer, slide them, then unlock, give them back to their pile and announce the end. The caller
 * changes the piles first; this code only brings the picture into line with them.
 */
#include "game/controller/CardMover.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/VibrationController.h"
#include "game/controller/IInputLock.h"
#include "game/model/CardContainerExtensions.h"
#include "game/model/ICardContainer.h"
#include "game/model/PlayingCard.h"

#include <memory>
#include <vector>

namespace game
{

CardMover::CardMover(engine::Tweens& tweens, IInputLock& inputLock, foundation::VibrationController& vibration,
                     engine::Node& frontContainer, engine::Node& frontContainerVfx)
    : _tweens(tweens),
      _inputLock(inputLock),
      _vibration(vibration),
      _frontContainer(frontContainer),
      _frontContainerVfx(frontContainerVfx)
{
}

void CardMover::MoveCardsToFrontContainer(std::span<PlayingCard* const> cards)
{
    for (auto* card : cards)
    {
        card->ChangeParent(_frontContainer);
        card->SetDropShadow(true);
    }
}

engine::Sequence CardMover::MoveCardsToEndPosition(ICardContainer& container, std::span<PlayingCard* const> moveCards,
                                                   float multiplySpeed)
{
    // With nothing to move, the pile is settled and the end announced before this call returns, so
    // listeners run before the caller receives the sequence.
    if (moveCards.empty())
    {
        Settle(container);
        OnMoveEnded.Raise();
        return _tweens.NewSequence();
    }
    // The guard starts empty and takes the lock only when the sequence begins to play. The
    // callbacks share it, so whichever ends the move can release it.
    auto guard = std::make_shared<InputLockGuard>();
    // Copied because the caller's span may no longer be valid when the callback runs.
    std::vector<PlayingCard*> cards(moveCards.begin(), moveCards.end());
    auto sequence = _tweens.NewSequence();
    sequence
        .AppendCallback([this, guard, cards] {
            *guard = InputLockGuard(_inputLock);
            MoveCardsToFrontContainer(cards);
            _vibration.Pop();
        })
        .Append(container.MoveCardsToRightPositions(multiplySpeed))
        .AppendCallback([this, guard, &container] {
            // Released before the event, so its listeners no longer find this move's lock. A
            // killed sequence only releases the lock.
            guard->Release();
            Settle(container);
            OnMoveEnded.Raise();
        })
        .OnKill([guard] { guard->Release(); });
    return sequence;
}

void CardMover::Settle(ICardContainer& container)
{
    CardContainerExtensions::ResetCardsParents(container);
}

} // namespace game
