#pragma once

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "game/boosters/PhantomCard.h"
#include "game/controller/IBoosterViews.h"

#include <span>

namespace game
{

class ICardContainer;
class PlayingCard;

/// What the boosters show on the table: the hint's highlighted pile with its phantom move, and the refresh
/// of the booster buttons that the table asks for after every step.
class BoosterDisplay final : public IBoosterViews
{
public:
    explicit BoosterDisplay(PhantomCard& phantom) : _phantom(phantom) {}
    BoosterDisplay(const BoosterDisplay&) = delete;
    BoosterDisplay& operator=(const BoosterDisplay&) = delete;
    ~BoosterDisplay() override = default;

    /// Raised when the booster buttons should show their state anew.
    engine::Event<> OnUpdateViews;

    /// Highlights `to` and, unless `cards` is empty (turn the stock), demonstrates their move to it.
    void StartPhantomAnimation(std::span<PlayingCard* const> cards, ICardContainer& to);
    void StopPhantomAnimation() override;
    void StopHighlightContainer();
    void PausePhantomAnimation() { _hint.Pause(); }
    void ResumePhantomAnimation() { _hint.Play(); }
    [[nodiscard]] bool Demonstrating() const { return _hint.IsActive(); }
    /// The pile the hint points at, or null while none is shown.
    [[nodiscard]] ICardContainer* HighlightedContainer() const { return _highlightContainer; }
    /// The card whose move is demonstrated; null for a hint to turn the stock.
    [[nodiscard]] const PlayingCard* DemonstratedCard() const { return _demonstratedCard; }

    void UpdateAllViews() override { OnUpdateViews.Raise(); }
    void Dispose() override { StopPhantomAnimation(); }

private:
    /// The hint's round: the copy glides at once, then rests two seconds.
    static constexpr PhantomCard::Timing hintTiming{0, 2};

    PhantomCard& _phantom;
    engine::Sequence _hint;
    ICardContainer* _highlightContainer = nullptr;
    const PlayingCard* _demonstratedCard = nullptr;
};

} // namespace game
