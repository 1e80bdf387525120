#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine
{

class Painter;

/// Something drawn in the node's rectangle, tinted by its colour; a raycast target takes touches there.
class Graphic : public Component
{
public:
    using Component::Component;

    [[nodiscard]] glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color);
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor({_color.r, _color.g, _color.b, alpha}); }

    /// A colour over the graphic's own, as controls show their state (pressed, disabled) with it.
    [[nodiscard]] glm::vec4 Tint() const { return _tint; }
    void SetTint(glm::vec4 tint);
    /// The colour drawn: the colour times the tint.
    [[nodiscard]] glm::vec4 PaintColor() const { return _color * _tint; }

    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    /// Whether a screen point given in world space (pixels, y upwards) hits this graphic.
    [[nodiscard]] virtual bool Hits(glm::vec2 worldPoint) const;

    /// Draws through the painter; the painter holds the alpha of the groups above.
    virtual void Paint(Painter& painter) = 0;

protected:
    void CopyGraphic(const Graphic& from);
    void OnEnable() override { MarkVisualChange(); }
    void OnDisable() override { MarkVisualChange(); }

private:
    glm::vec4 _color{1, 1, 1, 1};
    glm::vec4 _tint{1, 1, 1, 1};
    bool _raycastTarget = true;
};

} // namespace engine
