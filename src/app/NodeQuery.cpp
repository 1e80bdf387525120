#include "app/NodeQuery.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app
{

namespace
{

bool Shown(const engine::Node& node)
{
    const auto* graphic = node.GetComponent<engine::Graphic>();
    return node.ActiveInHierarchy() && engine::CanvasGroup::AlphaAt(node) > 0 &&
           (!graphic || (graphic->Enabled() && graphic->Alpha() > 0));
}

/// A node that answers touches: one of its components handles a press or a click.
bool IsControl(const engine::Node& node)
{
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
    {
        auto& component = node.ComponentAt(i);
        if (dynamic_cast<engine::IPointerClickHandler*>(&component) ||
            dynamic_cast<engine::IPointerDownHandler*>(&component))
            return true;
    }
    return false;
}

/// Whether a touch can land on the node or on a switched-on node below it; the touch then goes up to the control.
bool TakesTouches(const engine::Node& node)
{
    if (const auto* graphic = node.GetComponent<engine::Graphic>(); graphic && graphic->RaycastTarget())
        return true;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (const auto& child = node.Child(i); child.ActiveSelf() && TakesTouches(child))
            return true;
    return false;
}

/// A touch reaches it and it answers: a switched-off button takes the touch and does nothing.
bool Touchable(const engine::Node& node)
{
    const auto* button = node.GetComponent<engine::Button>();
    return TakesTouches(node) && engine::CanvasGroup::RaycastsReach(node) &&
           (button ? button->IsInteractable() : engine::CanvasGroup::InteractableAt(node));
}

double Round(float value)
{
    return std::round(static_cast<double>(value) * 10) / 10;
}

/// The nodes of one drawing layer in drawing order; a canvas that draws as a layer of its own is walked with
/// its own layer, so that nothing is listed twice or out of order.
void Walk(engine::Node& node, bool layerRoot, const std::function<void(engine::Node&)>& visit)
{
    if (engine::Canvas::LeftOutOfLayer(node, layerRoot))
        return;
    visit(node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Walk(node.Child(i), false, visit);
}

} // namespace

template <typename Visit>
void NodeQuery::ForEach(Visit visit) const
{
    for (auto* canvas : _scenes.DrawingCanvases())
        Walk(canvas->GetNode(), true, visit);
}

template <typename Visit>
void NodeQuery::ForEachVisible(Visit visit) const
{
    ForEach([&](engine::Node& node) {
        if (Shown(node))
            visit(node);
    });
}

engine::PixelRect NodeQuery::ScreenRect(const engine::Node& node) const
{
    const auto corners = node.Rect().WorldCorners();
    glm::vec2 low{corners[0]}, high{corners[0]};
    for (const auto& corner : corners)
    {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return {low.x, _screenHeight - high.y, high.x - low.x, high.y - low.y};
}

nlohmann::ordered_json NodeQuery::RectOf(const engine::Node& node) const
{
    const auto rect = ScreenRect(node);
    return {Round(rect.x), Round(rect.y), Round(rect.width), Round(rect.height)};
}

nlohmann::ordered_json NodeQuery::Nodes() const
{
    auto nodes = nlohmann::ordered_json::array();
    ForEachVisible([&](engine::Node& node) {
        const auto* text = node.GetComponent<engine::Text>();
        if (!text && !IsControl(node))
            return;
        nodes.push_back({{"name", node.Name()},
                         {"rect", RectOf(node)},
                         {"text", text ? nlohmann::ordered_json(text->Content()) : nullptr},
                         {"touchable", IsControl(node) && Touchable(node)}});
    });
    return nodes;
}

nlohmann::ordered_json NodeQuery::Pictures() const
{
    auto pictures = nlohmann::ordered_json::array();
    ForEach([&](engine::Node& node) {
        const auto* image = node.GetComponent<engine::Image>();
        if (!image)
            return;
        const auto& sprite = image->GetSprite();
        pictures.push_back({{"name", node.Name()},
                            {"picture", sprite ? nlohmann::ordered_json(sprite->name) : nullptr},
                            {"rect", RectOf(node)},
                            {"visible", Shown(node)}});
    });
    return pictures;
}

engine::Node* NodeQuery::Find(std::string_view name) const
{
    engine::Node* topmost = nullptr;
    ForEachVisible([&](engine::Node& node) {
        if (node.Name() == name)
            topmost = &node;
    });
    return topmost;
}

} // namespace app
