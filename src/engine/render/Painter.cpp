/*
 * Maps rectangles from node space through world space to screen pixels and issues them as draw
 * commands. Quad splits the transform into centre, size, rotation and mirroring, and applies the
 * alpha on top of the stack. The clip stack holds intersections that are already narrowed, and
 * each push or pop sends the new top to the renderer.
 */
#include "engine/render/Painter.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

PixelRect Intersect(const PixelRect& a, const PixelRect& b)
{
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't meet give zero size, not a negative one: spans 0 to 10 and 20 to 30
    // give left 20, width 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

} // namespace

Painter::Painter(IRenderer& renderer, float screenHeight) : _renderer(&renderer), _screenHeight(screenHeight) {}

void Painter::Quad(const glm::mat4& localToWorld, const Rect& local, const ITexture* texture, PixelRect source,
                   glm::vec4 color)
{
    const auto origin = Screen(localToWorld, local.min);
    auto across = Screen(localToWorld, {local.Max().x, local.min.y}) - origin;
    const auto up = Screen(localToWorld, {local.min.x, local.Max().y}) - origin;
    // On screen y grows downwards, so an unmirrored rectangle turns `across` clockwise into `-up`.
    const bool mirrored = across.x * (-up.y) - across.y * (-up.x) < 0;
    // Flipping x gives across (-10, 0) and up (0, -5), a cross product of -50. Turning across back
    // makes the angle 0 instead of 180 and leaves the flip to the negative width.
    if (mirrored)
        across = -across;
    const float width = glm::length(across);
    const float height = glm::length(up);
    color.a *= Alpha();
    // Skipped quads are not counted in _draws either.
    if (color.a <= 0 || width <= 0 || height <= 0)
        return;
    const auto center = Screen(localToWorld, local.Center());
    // The destination is the unrotated box about the centre, since the renderer turns it around
    // that point.
    DrawCommand command{texture,
                        source,
                        {center.x - width / 2, center.y - height / 2, width, height},
                        glm::degrees(std::atan2(across.y, across.x)),
                        color};
    if (mirrored)
        command.destination.width = -width;
    _renderer->Draw(command);
    ++_draws;
}

void Painter::PushClip(const glm::mat4& localToWorld, const Rect& local)
{
    const auto rect = ToScreen(localToWorld, local);
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
    _renderer->SetClip(_clips.back());
}

void Painter::PopClip()
{
    // Needs a matching PushClip, as the stack must not be empty here.
    _clips.pop_back();
    // Restores the enclosing clip, or lifts the restriction when none is left.
    _renderer->SetClip(Clip());
}

std::optional<PixelRect> Painter::Clip() const
{
    if (_clips.empty())
        return std::nullopt;
    return _clips.back();
}

PixelRect Painter::ToScreen(const glm::mat4& localToWorld, const Rect& local) const
{
    const auto a = Screen(localToWorld, local.min);
    const auto b = Screen(localToWorld, local.Max());
    const auto c = Screen(localToWorld, {local.min.x, local.Max().y});
    const auto d = Screen(localToWorld, {local.Max().x, local.min.y});
    // Under rotation any corner can be the outermost, so all four are compared.
    const auto low = glm::min(glm::min(a, b), glm::min(c, d));
    const auto high = glm::max(glm::max(a, b), glm::max(c, d));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec2 Painter::Screen(const glm::mat4& localToWorld, glm::vec2 local) const
{
    const auto world = localToWorld * glm::vec4(local, 0, 1);
    // Flips y: at a screen height of 600, world y 100 becomes 500.
    return {world.x, _screenHeight - world.y};
}

} // namespace engine
