#pragma once

#include <glm/vec4.hpp>

#include <algorithm>

namespace foundation
{

/// The colour turned towards its grey by `opacity` (0: white, 1: the pure luma grey), keeping its alpha.
inline glm::vec4 GetGrayscaleColor(glm::vec4 color, float opacity)
{
    const float luma = 0.2627F * color.r + 0.678F * color.g + 0.0593F * color.b;
    const float value = 1 + (luma - 1) * std::clamp(opacity, 0.0F, 1.0F);
    return {value, value, value, color.a};
}

} // namespace foundation
