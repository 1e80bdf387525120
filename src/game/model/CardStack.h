#pragma once

#include "engine/core/Event.h"
#include "game/model/CardPile.h"

namespace game
{

/// A tableau column: cards fan downwards, 67 units below a face-up card and 15 below a face-down one, and
/// the top card is always face up.
class CardStack final : public CardPile
{
public:
    static constexpr float OFFSET = 67;
    static constexpr float OFFSET_FOR_CLOSED = 15;
    static constexpr float CARD_SIZE = 222;
    /// The highlight reaches this much beyond the fan of the cards under the top one.
    static constexpr float HIGHLIGHT_HEIGHT = 240;

    using CardPile::CardPile;

    /// Raised with a card the column has just turned up.
    engine::Event<PlayingCard&> OnSetVisibleCard;

    /// An empty column takes a King; otherwise the run's first card must be one lower and of the other colour.
    [[nodiscard]] bool CanAddCards(std::span<PlayingCard* const> cards) override;
    void UpdateCardsInfo() override;
    engine::Sequence MoveCardsToRightPositions(float multiplySpeed) override;
    [[nodiscard]] glm::vec3 GetNextCardPosition() override;
    /// Below the pile's place by the steps of the cards under it.
    [[nodiscard]] glm::vec3 CardPlace(std::size_t index) override;
    [[nodiscard]] bool LiesOnCardBelow(std::size_t) const override { return false; }
    [[nodiscard]] PileKind Kind() const override { return PileKind::Column; }

    /// The fan's height in layout units: a card's height and the steps below all cards but the top.
    [[nodiscard]] float GetCurrentHeight() const;

private:
    void PrepareHighlight() override;
    [[nodiscard]] float StepsBelowAllButTop() const;
    [[nodiscard]] static float Step(const PlayingCard& card);
    void TurnUpTop(PlayingCard& card);
};

} // namespace game
