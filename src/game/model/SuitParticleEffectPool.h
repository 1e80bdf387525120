#pragma once

#include "foundation/pools/DespawnAllMemoryPool.h"
#include "game/model/SuitParticleEffectTemplate.h"

#include <string_view>

namespace engine
{
class Node;
}

namespace game
{

class SuitParticleEffect;

/// The foundations' landing bursts, made once when the table is built and reused for every landing. Idle
/// effects wait in a group of their own in the layer above the cards.
class SuitParticleEffectPool final : public foundation::DespawnAllMemoryPool<SuitParticleEffect*>
{
public:
    static constexpr int InitialSize = 20;
    static constexpr std::string_view GroupName = "Suit Pile Star VFX";

    SuitParticleEffectPool(engine::Node& effectsLayer, const SuitParticleEffectTemplate::Pictures& pictures,
                           int initialSize = InitialSize);

    [[nodiscard]] engine::Node& Group() const { return _group; }

protected:
    void OnDespawned(SuitParticleEffect* effect) override;

private:
    engine::Node& _group;
};

} // namespace game
