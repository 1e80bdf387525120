/*
 * Repaints the whole picture when the scenes' visual version or the output size differs from the
 * last drawing, and otherwise leaves it alone. Each drawing canvas is walked depth first, a node's
 * own graphics before its children, so what comes later lies on top. Alpha and clipping live as
 * stacks in the Painter, so every push on the way down needs its pop on the way back.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine
{

CanvasRenderer::CanvasRenderer(Scenes& scenes, glm::vec4 clearColor) : _scenes(&scenes), _clearColor(clearColor) {}

bool CanvasRenderer::Draw(IRenderer& renderer)
{
    const auto size = renderer.OutputSize();
    if (_drawnVersion == _scenes->VisualVersion() && _drawnSize == size)
        return false;
    // The version is noted before painting, so a change that raises it during the walk causes
    // another drawing on the next call.
    _drawnVersion = _scenes->VisualVersion();
    _drawnSize = size;
    // Draw commands are in the screen pixels the canvases were laid out in.
    const float height = _scenes->ScreenSize().y > 0 ? _scenes->ScreenSize().y : static_cast<float>(size.y);
    Painter painter(renderer, height);
    renderer.BeginFrame(_clearColor);
    for (auto* canvas : _scenes->DrawingCanvases())
        DrawLayer(canvas->GetNode(), painter);
    renderer.EndFrame();
    _lastDrawCount = painter.DrawCount();
    return true;
}

void CanvasRenderer::DrawLayer(Node& layer, Painter& painter)
{
    // A layer inside another canvas still fades with the groups above it.
    painter.PushAlpha(layer.Parent() ? CanvasGroup::AlphaAt(*layer.Parent()) : 1.0f);
    // True marks the canvas's own node; DrawChildren passes false, which lets LeftOutOfLayer tell
    // the layer's root from nodes met further down.
    DrawNode(layer, painter, true);
    painter.PopAlpha();
}

void CanvasRenderer::DrawNode(Node& node, Painter& painter, bool layerRoot)
{
    if (Canvas::LeftOutOfLayer(node, layerRoot))
        return;
    const auto* group = node.GetComponent<CanvasGroup>();
    const bool grouped = group && group->ActiveAndEnabled();
    // The group's alpha covers the node's own graphics as well as its children, so it is pushed
    // before both.
    if (grouped)
        painter.PushAlpha(group->Alpha(), group->IgnoreParentGroups());
    PaintGraphics(node, painter);
    DrawChildren(node, painter);
    if (grouped)
        painter.PopAlpha();
}

void CanvasRenderer::PaintGraphics(Node& node, Painter& painter)
{
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i)); graphic && graphic->ActiveAndEnabled())
            graphic->Paint(painter);
}

void CanvasRenderer::DrawChildren(Node& node, Painter& painter)
{
    const auto* mask = node.GetComponent<RectMask>();
    const bool masked = mask && mask->ActiveAndEnabled();
    // The clip goes on after the node's own graphics were painted, so a mask cuts its children but
    // not itself.
    if (masked)
        painter.PushClip(node.Rect().LocalToWorld(), node.Rect().LocalRect());
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        DrawNode(node.Child(i), painter, false);
    if (masked)
        painter.PopClip();
}

} // namespace engine
