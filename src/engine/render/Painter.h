#pragma once

#include "engine/render/IRenderer.h"
#include "engine/scene/Rect.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <vector>

namespace engine
{

/// Draws rectangles given in a node's own space, turning them into screen pixels (y downwards) and
/// applying the alpha and clip of the groups and masks being drawn through.
class Painter
{
public:
    Painter(IRenderer& renderer, float screenHeight);

    [[nodiscard]] IRenderer& Renderer() const { return *_renderer; }

    /// `source` in texture pixels; an empty one is the whole texture. No texture: a filled rectangle.
    void Quad(const glm::mat4& localToWorld, const Rect& local, const ITexture* texture, PixelRect source,
              glm::vec4 color);

    /// Multiplies the alpha of what follows; `alone` drops the alpha pushed before it.
    void PushAlpha(float alpha, bool alone = false) { _alpha.push_back(alone ? alpha : Alpha() * alpha); }
    void PopAlpha() { _alpha.pop_back(); }
    [[nodiscard]] float Alpha() const { return _alpha.empty() ? 1.0f : _alpha.back(); }

    /// Restricts drawing to the intersection with a world rectangle.
    void PushClip(const glm::mat4& localToWorld, const Rect& local);
    void PopClip();
    [[nodiscard]] std::optional<PixelRect> Clip() const;
    /// A screen rectangle of a world-space one (the box around its corners).
    [[nodiscard]] PixelRect ToScreen(const glm::mat4& localToWorld, const Rect& local) const;

    [[nodiscard]] std::size_t DrawCount() const { return _draws; }

private:
    [[nodiscard]] glm::vec2 Screen(const glm::mat4& localToWorld, glm::vec2 local) const;

    IRenderer* _renderer;
    float _screenHeight;
    std::vector<float> _alpha;
    std::vector<PixelRect> _clips;
    std::size_t _draws = 0;
};

} // namespace engine
