/*
 * Plays the particle effect with the picture of a given suit.
 */
#include "game/model/SuitParticleEffect.h"

#include "engine/ui/ParticleEffect.h"

namespace game
{

SuitParticleEffect::SuitParticleEffect(engine::Node& node, engine::ParticleEffect& particles, Materials materials)
    : Component(node), _particles(particles), _materials(std::move(materials))
{
}

void SuitParticleEffect::SetVfxView(Suit suit)
{
    // Changing only the sprite in the settings just read keeps the rest as they were.
    auto settings = _particles.Settings();
    switch (suit)
    {
    case Suit::Clubs: settings.sprite = _materials[1]; break;
    case Suit::Diamonds: settings.sprite = _materials[2]; break;
    case Suit::Spades: settings.sprite = _materials[3]; break;
    // Hearts, and any value that is no suit, use entry 0.
    default: settings.sprite = _materials[0]; break;
    }
    _particles.SetSettings(std::move(settings));
    // Particles of the previous suit are removed before the new burst.
    _particles.Clear();
    _particles.Play();
}

} // namespace game
