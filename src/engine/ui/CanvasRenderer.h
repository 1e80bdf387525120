#pragma once

#include "engine/render/IRenderer.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine
{

class Node;
class Painter;
class Scenes;

/// Draws the canvases of the loaded scenes, lowest sorting order first, each in hierarchy order.
class CanvasRenderer
{
public:
    explicit CanvasRenderer(Scenes& scenes, glm::vec4 clearColor = {0, 0, 0, 1});

    /// The engine's last entry point of a frame: draws only when something visible changed since the last
    /// drawing (or the output changed size), and answers whether it drew.
    bool Draw(IRenderer& renderer);
    /// Draws on the next call, changed or not (after the renderer lost its picture).
    void Invalidate() { _drawnVersion = 0; }
    [[nodiscard]] std::size_t LastDrawCount() const { return _lastDrawCount; }

private:
    void DrawLayer(Node& layer, Painter& painter);
    void DrawNode(Node& node, Painter& painter, bool layerRoot);
    static void PaintGraphics(Node& node, Painter& painter);
    void DrawChildren(Node& node, Painter& painter);

    Scenes* _scenes;
    glm::vec4 _clearColor;
    std::uint64_t _drawnVersion = 0;
    glm::ivec2 _drawnSize{};
    std::size_t _lastDrawCount = 0;
};

} // namespace engine
