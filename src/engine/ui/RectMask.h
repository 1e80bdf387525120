#pragma once

#include "engine/scene/Component.h"

namespace engine
{

/// Clips the drawing and the touches of the node's children to its rectangle (scroll views).
class RectMask final : public Component
{
public:
    using Component::Component;
    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;

protected:
    void OnEnable() override { MarkVisualChange(); }
    void OnDisable() override { MarkVisualChange(); }
};

} // namespace engine
