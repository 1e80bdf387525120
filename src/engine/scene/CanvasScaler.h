#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace engine
{

/// Sizes the root canvas on its node: at a reference resolution in layout units, scaled to the screen by
/// its width (match 0), its height (match 1) or a blend between them in log space.
class CanvasScaler final : public Component
{
public:
    explicit CanvasScaler(Node& node, glm::vec2 referenceResolution = {1080, 1920}, float match = 0.5f);

    [[nodiscard]] glm::vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(glm::vec2 value);
    [[nodiscard]] float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float value);

    /// Screen pixels per layout unit for a screen of this size.
    [[nodiscard]] float ScaleFactor(glm::vec2 screenSize) const;

    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;

private:
    glm::vec2 _reference;
    float _match;
};

} // namespace engine
