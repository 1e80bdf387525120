/*
 * Builds a particle node for a reward and leaves it switched off, so that the caller starts the
 * effect by activating the returned node.
 */
#include "shell/daily/RewardSparks.h"

#include "engine/resources/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/ui/ThemeBuilders.h"

namespace shell
{

engine::Node& AddRewardSparks(engine::Node& parent, engine::Pictures& pictures, const std::string& name,
                              glm::vec2 offset, SparkBursts bursts)
{
    auto& node = foundation::ThemeBuilders::Place(parent, name, {0.5F, 0.5F}, {0, 0}, offset);
    engine::ParticleSettings settings;
    settings.duration = 1.2F;
    settings.bursts = {{0, bursts.first}};
    // The second burst at 0.5 s falls within the 1.2 s duration; its longest-lived sparks last
    // until about 1.8 s.
    if (bursts.second > 0)
        settings.bursts.push_back({0.5F, bursts.second});
    settings.lifetime = {0.7F, 1.3F};
    settings.speed = {280, 640};
    settings.direction = bursts.direction;
    settings.spread = bursts.spread;
    settings.gravity = {0, -900};
    settings.size = {18, 38};
    settings.endSize = 0.35F;
    settings.spin = {-240, 240};
    settings.startColor = {1, 0.95F, 0.7F, 1};
    // The end colour has zero alpha, so sparks fade out instead of vanishing abruptly.
    settings.endColor = {1, 0.72F, 0.2F, 0};
    settings.sprite = pictures.Get("Particles/Spark");
    node.AddComponent<engine::ParticleEffect>(settings).SetRaycastTarget(false);
    // Added inactive, so nothing plays while the screen is being built.
    node.SetActive(false);
    return node;
}

} // namespace shell
