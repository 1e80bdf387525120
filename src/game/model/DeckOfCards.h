#pragma once

#include "engine/core/Event.h"
#include "game/model/CardPile.h"
#include "game/model/IClickable.h"

namespace foundation
{
class AudioProvider;
class VibrationController;
} // namespace foundation

namespace game
{

class CardMover;
class CurrentGameStep;
class PoolPile;

/// What the stock works with besides its own cards.
struct StockLinks
{
    PoolPile& waste;
    CardMover& mover;
    CurrentGameStep& step;
    foundation::AudioProvider& audio;
    foundation::VibrationController& vibration;
    /// The two symbols on the empty stock's place: turn the waste back, or nothing left.
    engine::Node& iconRepeat;
    engine::Node& iconClose;
};

/// The stock: face-down cards, the top one drawn first. A tap draws a card to the waste, or turns an empty
/// stock's waste back over; each is one step of the game.
class DeckOfCards final : public CardPile, public IClickable
{
public:
    static constexpr float DrawScale = 1.35F;
    static constexpr double DrawScaleDuration = 0.2;

    DeckOfCards(engine::Node& node, engine::Tweens& tweens, engine::Graphic& highlight, StockLinks links);

    /// Raised after a draw or a turn-back: the controller closes the step.
    engine::Event<> OnStep;
    /// Raised by a turn-back before its step is closed, so its penalty lands in that step.
    engine::Event<> OnDeckResetCards;

    [[nodiscard]] bool CanAddCards(std::span<PlayingCard* const> cards) override { return false; }
    void UpdateCardsInfo() override;
    engine::Sequence MoveCardsToRightPositions(float multiplySpeed) override
    {
        return MoveAllToPilePlace(multiplySpeed);
    }
    [[nodiscard]] PileKind Kind() const override { return PileKind::Stock; }

    /// The tap: draw, turn back, or nothing when the stock and the waste are both empty.
    void OnClick() override;
    /// The repeat symbol while anything is left to draw or turn back, else the closed one.
    void UpdateIcons();

private:
    void Draw();
    void TurnWasteBack();
    [[nodiscard]] bool TutorialRefuses(ICardContainer& target, std::span<PlayingCard* const> cards) const;

    StockLinks _links;
    engine::Sequence _moveCardToPoolTween;
};

} // namespace game
