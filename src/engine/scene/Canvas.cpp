/*
 * Answers which canvas layer a node belongs to and whether it can be seen, by looking at the
 * canvases on the node and above it. The setters report a change through the component's own
 * check, while switching a canvas on or off reports it unconditionally.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace engine
{

void Canvas::SetSortingOrder(int order)
{
    _sortingOrder = order;
    MarkVisualChange();
}

void Canvas::SetOverrideSorting(bool value)
{
    _overrideSorting = value;
    MarkVisualChange();
}

bool Canvas::IsRoot() const
{
    const auto* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParents<Canvas>();
}

bool Canvas::LeftOutOfLayer(const Node& node, bool layerRoot)
{
    if (!node.ActiveInHierarchy())
        return true;
    const auto* canvas = node.GetComponent<Canvas>();
    // An enabled canvas without its own sorting stays in the walk of the layer around it. For the
    // layer's root both canvas tests are skipped, the enabled one too.
    return canvas && !layerRoot && (!canvas->Enabled() || canvas->IsLayer());
}

bool Canvas::OffScreen(const Node& node)
{
    if (!node.ActiveInHierarchy())
        return true;
    // Layers are gathered from the whole tree, so a disabled canvas above the node's own layer hides nothing.
    for (const auto* above = &node; above; above = above->Parent())
        if (const auto* canvas = above->GetComponent<Canvas>())
        {
            // Tested before the layer check, so that a disabled layer hides its own nodes.
            if (!canvas->Enabled())
                return true;
            if (canvas->IsLayer())
                return false;
        }
    return false;
}

void Canvas::MarkShownChange() const
{
    // `Component::MarkVisualChange` would stay silent here once this canvas is off, since
    // `OffScreen` finds it disabled, and the hidden subtree would remain in the last drawn frame.
    GetNode().World().MarkVisualChange();
}

float Canvas::ScaleFactor() const
{
    return GetNode().Rect().WorldScale().y;
}

std::unique_ptr<Component> Canvas::CloneTo(Node& target, const CloneMap&) const
{
    auto copy = std::make_unique<Canvas>(target);
    copy->_sortingOrder = _sortingOrder;
    copy->_overrideSorting = _overrideSorting;
    return copy;
}

} // namespace engine
