#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace engine
{
class Node;
class Pictures;
} // namespace engine

namespace shell
{

/// How a reward throws its golden sparks: the bursts' sizes, and the cone they fly in (degrees, 90 is up).
struct SparkBursts
{
    int first = 0;
    int second = 0; // half a second later; none when 0
    float direction = 90;
    float spread = 360;
};

/// Golden sparks that fly from `offset` in `parent` and fall away each time their object is switched on.
engine::Node& AddRewardSparks(engine::Node& parent, engine::Pictures& pictures, const std::string& name,
                              glm::vec2 offset, SparkBursts bursts);

} // namespace shell
