#pragma once

#include "foundation/screens/CanvasScreen.h"

#include <glm/vec2.hpp>

#include <optional>

namespace foundation
{

/// A popup window. One that names a canvas size has the windows' canvas scaled to that reference
/// resolution while it is on top.
class WindowBase : public CanvasScreen
{
public:
    WindowBase(engine::Node& node, engine::Canvas& canvas, BannerState bannerState,
               std::optional<glm::vec2> sizeOfCanvas = std::nullopt)
        : CanvasScreen(node, canvas, bannerState), _sizeOfCanvas(sizeOfCanvas)
    {
    }

    [[nodiscard]] bool ResizeCanvasScaler() const { return _sizeOfCanvas.has_value(); }
    [[nodiscard]] glm::vec2 SizeOfCanvas() const { return _sizeOfCanvas.value_or(glm::vec2{}); }

private:
    std::optional<glm::vec2> _sizeOfCanvas;
};

} // namespace foundation
