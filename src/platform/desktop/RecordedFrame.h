#pragma once

#include "engine/render/IRenderer.h"

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::desktop
{

/// One frame's drawing as the engine asked for it, kept so that the next frame can tell what it changed.
/// Rectangles are in whole screen pixels.
class RecordedFrame
{
public:
    struct Command
    {
        engine::DrawCommand draw;
        std::uint64_t textureId = 0; // never reused, unlike the texture's address; 0 for none
        std::optional<SDL_Rect> clip;
        SDL_Rect bounds{};       // every pixel it may touch, within its clip
        bool drawnWhole = false; // cut by a clip it would give other pixels, so a redraw takes all of it or none
    };

    /// `margin`: whole pixels added around each command's box, so that the rounding of edges stays inside it.
    void Begin(glm::vec4 clearColor, int margin);
    void Add(const engine::DrawCommand& command, std::uint64_t textureId, std::optional<SDL_Rect> clip,
             bool drawnWhole);

    /// What differs from `before`, where it covers `screen`: nothing (empty), a rectangle, or the whole screen
    /// when the clear colour or the number of commands changed.
    [[nodiscard]] SDL_Rect DamageSince(const RecordedFrame& before, const SDL_Rect& screen) const;
    /// `damage`, grown until it holds the whole of every command drawn whole that reaches into it.
    [[nodiscard]] SDL_Rect Widened(SDL_Rect damage, const SDL_Rect& screen) const;

    [[nodiscard]] glm::vec4 ClearColor() const { return _clearColor; }
    [[nodiscard]] const std::vector<Command>& Commands() const { return _commands; }

private:
    glm::vec4 _clearColor{};
    int _margin = 1;
    std::vector<Command> _commands;
};

/// The whole pixels a clip lets through, as the renderer has always rounded it.
[[nodiscard]] SDL_Rect ClipPixels(const engine::PixelRect& clip);

} // namespace platform::desktop
