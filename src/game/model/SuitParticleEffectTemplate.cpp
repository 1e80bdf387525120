/*
 * Equips a bare node with a particle component and the suit component that holds a reference to
 * it, both with fixed settings.
 */
#include "game/model/SuitParticleEffectTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/ParticleEffect.h"
#include "game/model/SuitParticleEffect.h"

namespace game
{

SuitParticleEffect& SuitParticleEffectTemplate::Build(engine::Node& node, const Pictures& pictures)
{
    engine::ParticleSettings settings;
    settings.duration = 0.6F;
    settings.bursts = {{0, 14}};
    // The longest lifetime, 0.8, stays below `SuitPile::EffectLife` of 1.0, after which the effect
    // returns to the pool.
    settings.lifetime = {0.45F, 0.8F};
    settings.speed = {260, 520};
    settings.gravity = {0, -900};
    settings.size = {26, 40};
    settings.endSize = 0.4F;
    settings.spin = {-180, 180};
    settings.startColor = {1, 1, 1, 1};
    settings.endColor = {1, 0.9F, 0.6F, 0};
    settings.playOnEnable = false;
    auto& particles = node.AddComponent<engine::ParticleEffect>(settings);
    particles.SetRaycastTarget(false);
    // An empty `pictures` function gives four null sprites instead of a throwing call.
    const auto picture = [&](const char* name) { return pictures ? pictures(name) : nullptr; };
    // The order must match `Materials`: Hearts, Clubs, Diamonds, Spades.
    return node.AddComponent<SuitParticleEffect>(
        particles, SuitParticleEffect::Materials{picture("Particles/Hearts"), picture("Particles/Clubs"),
                                                 picture("Particles/Diamonds"), picture("Particles/Spades")});
}

} // namespace game
