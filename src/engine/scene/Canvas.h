#pragma once

#include "engine/scene/Component.h"

namespace engine
{

/// A drawing layer. A root canvas (no canvas above it) covers the screen; a canvas inside another draws with
/// it unless it takes its own sorting. Canvases draw in ascending sorting order, equal orders in hierarchy
/// order. Disabling a canvas hides its subtree from drawing and from touches; its components keep running.
class Canvas final : public Component
{
public:
    using Component::Component;

    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    /// For a canvas inside another: whether it draws as a layer of its own, by its sorting order.
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);

    /// No canvas above it: it covers the screen.
    [[nodiscard]] bool IsRoot() const;
    /// Draws as a layer of its own: a root canvas, or one with its own sorting.
    [[nodiscard]] bool IsLayer() const { return _overrideSorting || IsRoot(); }
    /// Whether a walk of a layer's nodes (drawing, touches) leaves out `node` and its subtree: inactive, or
    /// under a disabled canvas, or a layer of its own (unless it is the layer being walked).
    [[nodiscard]] static bool LeftOutOfLayer(const Node& node, bool layerRoot);
    /// Whether nothing `node` shows can reach the screen: it is inactive, or a canvas on the way up to its
    /// layer (that layer too) is disabled. A change there needs no new frame; showing it again draws one.
    [[nodiscard]] static bool OffScreen(const Node& node);
    /// Screen pixels per layout unit.
    [[nodiscard]] float ScaleFactor() const;

    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;

protected:
    // Its own switch shows or hides the subtree, so it always counts, even with the canvas now off.
    void OnEnable() override { MarkShownChange(); }
    void OnDisable() override { MarkShownChange(); }

private:
    void MarkShownChange() const;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

} // namespace engine
