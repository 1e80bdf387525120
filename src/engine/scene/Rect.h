#pragma once

#include <glm/vec2.hpp>

namespace engine
{

/// An axis-aligned rectangle in layout units, y growing upwards: `min` is the lower-left corner.
struct Rect
{
    glm::vec2 min{};
    glm::vec2 size{};

    [[nodiscard]] glm::vec2 Max() const { return min + size; }
    [[nodiscard]] glm::vec2 Center() const { return min + size * 0.5f; }
    [[nodiscard]] bool Contains(glm::vec2 point) const
    {
        const auto max = Max();
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
