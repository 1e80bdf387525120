#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace platform::desktop
{

/// The window's first size: the screen's shape at nine tenths of the usable desktop's height, or of its width
/// where that shape at that height would be wider than the desktop.
[[nodiscard]] inline glm::ivec2 OpeningSize(glm::ivec2 screen, glm::ivec2 usable)
{
    const double scale =
        std::min(static_cast<double>(usable.y) / screen.y, static_cast<double>(usable.x) / screen.x) * 9 / 10;
    return {static_cast<int>(std::lround(screen.x * scale)), static_cast<int>(std::lround(screen.y * scale))};
}

} // namespace platform::desktop
