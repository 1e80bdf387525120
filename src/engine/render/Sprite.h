#pragma once

#include "engine/render/IRenderer.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace engine
{

/// A picture ready to draw: its texture, its size in layout units and its nine-slice border.
struct Sprite
{
    std::string name;
    std::shared_ptr<ITexture> texture;
    glm::vec2 size{};   // layout units
    glm::vec4 border{}; // layout units: left, top, right, bottom

    [[nodiscard]] bool HasBorder() const { return border != glm::vec4(0); }
};

} // namespace engine
