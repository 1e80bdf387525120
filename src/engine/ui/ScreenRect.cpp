/*
 * Takes the smallest upright box around the rectangle's world corners, so a rotated rectangle is
 * covered too, and flips y for the screen.
 */
#include "engine/ui/ScreenRect.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace engine
{

PixelRect ScreenRect(const RectTransform& rect, const Scenes& scenes)
{
    const auto corners = rect.WorldCorners();
    glm::vec2 low = corners[0], high = corners[0];
    for (const auto& corner : corners)
    {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    // On a screen 1080 high, a top edge at 1000 gives y 80.
    return {low.x, scenes.ScreenSize().y - high.y, high.x - low.x, high.y - low.y};
}

} // namespace engine
