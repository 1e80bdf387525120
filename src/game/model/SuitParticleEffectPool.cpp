/*
 * Builds the landing effects under a group node of its own and moves each one back there when it
 * is despawned.
 */
#include "game/model/SuitParticleEffectPool.h"

#include "engine/scene/Node.h"
#include "game/model/SuitParticleEffect.h"

#include <string>

namespace game
{

SuitParticleEffectPool::SuitParticleEffectPool(engine::Node& effectsLayer,
                                               const SuitParticleEffectTemplate::Pictures& pictures, int initialSize)
    : DespawnAllMemoryPool(
          [this, pictures] { return &SuitParticleEffectTemplate::Build(_group.AddChild("effect"), pictures); }, 0),
      _group(effectsLayer.AddChild(std::string(GroupName)))
{
    // The factory uses `_group`, which is bound only after the base is constructed, so the base
    // gets a count of 0 and the filling waits until here.
    Prefill(initialSize);
}

void SuitParticleEffectPool::OnDespawned(SuitParticleEffect* effect)
{
    effect->GetNode().SetParent(_group, true);
}

} // namespace game
