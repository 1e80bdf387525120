#pragma once

#include "engine/render/IRenderer.h"

#include <glm/vec2.hpp>

namespace platform::desktop
{

/// The part of a virtual device screen that no notch or system bar covers. A screen more than twice as tall as it
/// is wide is a phone of that shape, with its camera's notch at the top and the system's gesture bar at the bottom
/// (132 and 102 of its 2436 pixels); a screen of any other shape is whole.
inline engine::PixelRect SafeAreaOf(glm::ivec2 screen)
{
    const auto width = static_cast<float>(screen.x);
    const auto height = static_cast<float>(screen.y);
    if (screen.y <= 2 * screen.x)
        return {0, 0, width, height};
    const float notch = height * 132 / 2436;
    const float bar = height * 102 / 2436;
    return {0, notch, width, height - notch - bar};
}

} // namespace platform::desktop
