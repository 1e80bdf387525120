#pragma once

#include "game/model/CardPile.h"

namespace game
{

/// The waste: drawn cards lie face up, the top one at the waste's place and up to two older ones fanned to
/// its left. Only the top card can be taken, and only once its slide has mostly settled.
class PoolPile final : public CardPile
{
public:
    static constexpr int VISIBLE_CARDS_UNDER_TOP_CARD_COUNT = 2;
    static constexpr float OFFSET_OF_VISIBLE_CARDS = 55;
    /// The share of the slide after which the top card takes touches.
    static constexpr double ENABLE_INTERACTION_TIME = 0.75;

    using CardPile::CardPile;

    /// The waste takes cards only from the stock's own operations, never by placement.
    [[nodiscard]] bool CanAddCards(std::span<PlayingCard* const> cards) override { return false; }
    void UpdateCardsInfo() override;
    /// Replaces the running layout; the top card is enabled late, whichever card is on top by then.
    engine::Sequence MoveCardsToRightPositions(float multiplySpeed) override;
    [[nodiscard]] PileKind Kind() const override { return PileKind::Waste; }
    /// The top card at the waste's place, the two under it fanned to its left.
    [[nodiscard]] glm::vec3 CardPlace(std::size_t index) override;
    /// The cards left of the two under the top card lie on one another.
    [[nodiscard]] bool LiesOnCardBelow(std::size_t index) const override
    {
        return index > 0 && index + static_cast<std::size_t>(VISIBLE_CARDS_UNDER_TOP_CARD_COUNT) < _cards.size();
    }

    /// Stops the running layout, as when the waste is turned back into the stock.
    void KillMoveTween() { _moveTween.Kill(); }
    void SetMovingCardsAnimationDuration(float seconds) { _movingCardsAnimationDuration = seconds; }

private:
    void EnableTopCard();

    float _movingCardsAnimationDuration = 0.5F;
    engine::Sequence _moveTween;
};

} // namespace game
