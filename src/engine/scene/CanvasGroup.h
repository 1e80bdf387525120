#pragma once

#include "engine/scene/Component.h"

namespace engine
{

/// Fades a subtree and switches its touches: alphas multiply down the hierarchy, and so do the
/// interactable and blocks-raycasts flags, unless a group ignores the groups above it.
class CanvasGroup final : public Component
{
public:
    using Component::Component;

    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    [[nodiscard]] bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    /// The combined alpha of the groups on `node` and above it, as drawing applies it.
    [[nodiscard]] static float AlphaAt(const Node& node);
    /// Whether the groups on `node` and above it let touches reach it (blocks raycasts everywhere).
    [[nodiscard]] static bool RaycastsReach(const Node& node);
    /// Whether the groups on `node` and above it leave it interactable.
    [[nodiscard]] static bool InteractableAt(const Node& node);

    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;

protected:
    void OnEnable() override { MarkVisualChange(); }
    void OnDisable() override { MarkVisualChange(); }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
