/*
 * Records a frame's draw commands, each with the box it may touch, and compares them with another
 * frame's to find the part of the screen to redraw. Begin empties the list and sets the margin
 * that Add puts around each box, so it comes first. DamageSince pairs the two frames' commands by
 * position, and Widened then grows that damage over this frame's commands that cannot be drawn in
 * part. Both cut their result to the screen.
 */
#include "platform/desktop/RecordedFrame.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace platform::desktop
{

namespace
{

bool Same(const engine::PixelRect& a, const engine::PixelRect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b)
{
    // Two missing clips are the same; one missing and one set are not.
    if (!a || !b)
        return a.has_value() == b.has_value();
    return SDL_RectEquals(&*a, &*b) == SDL_TRUE;
}

bool Same(const RecordedFrame::Command& a, const RecordedFrame::Command& b)
{
    return a.textureId == b.textureId && Same(a.draw.source, b.draw.source) &&
           Same(a.draw.destination, b.draw.destination) && a.draw.rotationDegrees == b.draw.rotationDegrees &&
           a.draw.color == b.draw.color && Same(a.clip, b.clip);
}

/// The destination's box after its turn about the centre, in whole pixels with a margin around it.
SDL_Rect Bounds(const engine::DrawCommand& command, int margin)
{
    const auto& d = command.destination;
    // A mirrored destination has a negative width. Its centre needs the sign, its extent does not:
    // x 100 and width -40 give the centre 80 and, unturned, a box from 60 to 100.
    const float width = std::abs(d.width);
    const float centreX = d.x + d.width / 2;
    const float centreY = d.y + d.height / 2;
    const float turn = glm::radians(command.rotationDegrees);
    const float cos = std::abs(std::cos(turn));
    const float sin = std::abs(std::sin(turn));
    const float halfWidth = (width * cos + d.height * sin) / 2;
    const float halfHeight = (width * sin + d.height * cos) / 2;
    const int left = static_cast<int>(std::floor(centreX - halfWidth)) - margin;
    const int top = static_cast<int>(std::floor(centreY - halfHeight)) - margin;
    const int right = static_cast<int>(std::ceil(centreX + halfWidth)) + margin;
    const int bottom = static_cast<int>(std::ceil(centreY + halfHeight)) + margin;
    return {left, top, right - left, bottom - top};
}

/// The union, where an empty rectangle adds nothing (SDL's own treats it so too, but says it plainly here).
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    if (SDL_RectEmpty(&a))
        return b;
    if (SDL_RectEmpty(&b))
        return a;
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

} // namespace

SDL_Rect ClipPixels(const engine::PixelRect& clip)
{
    return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
            static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
}

void RecordedFrame::Begin(glm::vec4 clearColor, int margin)
{
    _clearColor = clearColor;
    _margin = margin;
    _commands.clear();
}

void RecordedFrame::Add(const engine::DrawCommand& command, std::uint64_t textureId, std::optional<SDL_Rect> clip,
                        bool drawnWhole)
{
    auto bounds = Bounds(command, _margin);
    // A command wholly clipped away keeps its place in the list with an empty box, since frames
    // are compared position by position.
    if (clip && !SDL_IntersectRect(&bounds, &*clip, &bounds))
        bounds = {};
    _commands.push_back({command, textureId, clip, bounds, drawnWhole});
}

SDL_Rect RecordedFrame::DamageSince(const RecordedFrame& before, const SDL_Rect& screen) const
{
    if (_clearColor != before._clearColor || _commands.size() != before._commands.size())
        return screen;
    SDL_Rect damage{};
    // A changed command damages both its old box, to uncover what lay beneath, and its new one.
    for (std::size_t i = 0; i < _commands.size(); ++i)
        if (!Same(_commands[i], before._commands[i]))
            damage = Union(damage, Union(_commands[i].bounds, before._commands[i].bounds));
    SDL_Rect onScreen{};
    SDL_IntersectRect(&damage, &screen, &onScreen);
    return onScreen;
}

SDL_Rect RecordedFrame::Widened(SDL_Rect damage, const SDL_Rect& screen) const
{
    // Repeated until a pass adds nothing, as growth can reach a command already passed over: with
    // damage from 0 to 10, a first command at 15 to 30 is missed, a second at 5 to 20 grows the
    // damage to 20, and the next pass takes in the first.
    for (bool grew = !SDL_RectEmpty(&damage); grew;)
    {
        grew = false;
        for (const auto& command : _commands)
            if (command.drawnWhole && SDL_HasIntersection(&command.bounds, &damage))
            {
                const auto before = damage;
                damage = Union(damage, command.bounds);
                grew |= !SDL_RectEquals(&before, &damage);
            }
    }
    SDL_Rect onScreen{};
    SDL_IntersectRect(&damage, &screen, &onScreen);
    return onScreen;
}

} // namespace platform::desktop
