#pragma once

#include "engine/render/IRenderer.h"

#include <glm/vec2.hpp>

namespace engine
{

/// The device's screen: its size in screen pixels, the part that no notch or bar covers, and its density.
class IScreen
{
public:
    virtual ~IScreen() = default;
    [[nodiscard]] virtual glm::ivec2 Size() const = 0;
    /// In screen pixels from the top-left corner.
    [[nodiscard]] virtual PixelRect SafeArea() const = 0;
    /// Dots per inch of the device the screen stands for.
    [[nodiscard]] virtual float Dpi() const = 0;
};

} // namespace engine
