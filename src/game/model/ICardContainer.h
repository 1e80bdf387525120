#pragma once

#include "engine/tween/Tween.h"
#include "game/search/PileRef.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace engine
{
class RectTransform;
}

namespace game
{

class PlayingCard;

/// A pile of the table. Its list holds the bottom card first and the top card last; cards lying in the pile
/// are children of its rectangle. Piles change only through the shared operations of `CardContainerExtensions`.
class ICardContainer
{
public:
    virtual ~ICardContainer() = default;

    [[nodiscard]] virtual std::vector<PlayingCard*>& PlayingCards() = 0;
    [[nodiscard]] virtual engine::RectTransform& ContainerTransform() = 0;
    virtual void OnCutCardsEvent() = 0;
    virtual void OnAddCardsEvent() = 0;
    /// Refreshes face, shadow, touchability and movability of every card after a change.
    virtual void UpdateCardsInfo() = 0;
    /// The placement test for a run, its lowest card first.
    [[nodiscard]] virtual bool CanAddCards(std::span<PlayingCard* const> cards) = 0;
    /// Animates every card to its place; a factor above 1 shortens the animation.
    virtual engine::Sequence MoveCardsToRightPositions(float multiplySpeed) = 0;
    /// Where a card added on top would lie, in world space.
    [[nodiscard]] virtual glm::vec3 GetNextCardPosition() = 0;
    /// Where the card at `index` of the list lies once the layout has settled, in world space.
    [[nodiscard]] virtual glm::vec3 CardPlace(std::size_t index) = 0;
    /// Whether the card at `index` rests exactly on the one below it, once the layout has settled.
    [[nodiscard]] virtual bool LiesOnCardBelow(std::size_t index) const = 0;
    virtual void SetActiveHighlight(bool active) = 0;
    [[nodiscard]] virtual PileKind Kind() const = 0;
};

} // namespace game
