/*
 * Holds colour, tint and the rectangle hit test shared by drawn components, marking a visual
 * change only when a value really differs.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace engine
{

void Graphic::SetColor(glm::vec4 color)
{
    if (_color == color)
        return;
    _color = color;
    MarkVisualChange();
}

void Graphic::SetTint(glm::vec4 tint)
{
    // Button sets its tint every frame; without this test each frame would count as a visual
    // change.
    if (_tint == tint)
        return;
    _tint = tint;
    MarkVisualChange();
}

bool Graphic::Hits(glm::vec2 worldPoint) const
{
    const auto& rect = Rect();
    return rect.LocalRect().Contains(rect.WorldToLocalPoint(worldPoint));
}

void Graphic::CopyGraphic(const Graphic& from)
{
    // The tint stays behind, as it belongs to the control's state.
    _color = from._color;
    _raycastTarget = from._raycastTarget;
}

} // namespace engine
