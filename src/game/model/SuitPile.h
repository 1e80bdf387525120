#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "foundation/pools/Pool.h"
#include "game/model/CardPile.h"
#include "game/model/Suit.h"

#include <functional>

namespace engine
{
class Tasks;
}

namespace foundation
{
class FoundationSoundManager;
class VibrationController;
} // namespace foundation

namespace game
{

class SuitParticleEffect;

/// What a foundation needs for the effect of a landing card.
struct SuitPileEffects
{
    engine::Tasks& tasks;
    foundation::Pool<SuitParticleEffect*>& pool;
    foundation::FoundationSoundManager& sound;
    foundation::VibrationController& vibration;
    /// The layer above the cards where effects are drawn.
    engine::Node& frontLayer;
    /// Whether auto-solve is playing the cards, which changes the sound of the top step.
    std::function<bool()> autosolving;
};

/// A foundation: built up by suit from the Ace, one card at a time; only its top card can be taken.
class SuitPile final : public CardPile
{
public:
    /// Seconds an effect stays out before it goes back to the pool.
    static constexpr double EffectLife = 1.0;

    SuitPile(engine::Node& node, engine::Tweens& tweens, engine::Graphic& highlight, SuitPileEffects effects);

    /// Raised when the foundation holds all thirteen cards of its suit.
    engine::Event<> OnFill;
    int SavedAmount = 0;

    [[nodiscard]] bool CanAddCards(std::span<PlayingCard* const> cards) override;
    void UpdateCardsInfo() override;
    engine::Sequence MoveCardsToRightPositions(float multiplySpeed) override
    {
        return MoveAllToPilePlace(multiplySpeed);
    }
    [[nodiscard]] PileKind Kind() const override { return PileKind::Foundation; }

    /// The landing effect and its sound; runs on its own and returns the effect to the pool after a second.
    engine::Task<> SpawnSuitVfx(Suit suit);

private:
    SuitPileEffects _effects;
};

} // namespace game
