#pragma once

#include "engine/scene/Component.h"
#include "game/model/Suit.h"

#include <array>
#include <memory>

namespace engine
{
class ParticleEffect;
struct Sprite;
} // namespace engine

namespace game
{

/// The burst of suit symbols where a card lands on a foundation. Pooled: the foundation takes one, shows it
/// and returns it a second later.
class SuitParticleEffect final : public engine::Component
{
public:
    /// Pictures for Hearts, Clubs, Diamonds and Spades, in that order.
    using Materials = std::array<std::shared_ptr<const engine::Sprite>, 4>;

    SuitParticleEffect(engine::Node& node, engine::ParticleEffect& particles, Materials materials);

    /// Clubs, Diamonds and Spades have their own picture; any other value shows Hearts.
    void SetVfxView(Suit suit);
    [[nodiscard]] engine::ParticleEffect& Particles() const { return _particles; }

private:
    engine::ParticleEffect& _particles;
    Materials _materials;
};

} // namespace game
