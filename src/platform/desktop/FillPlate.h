#pragma once

#include <SDL_rect.h>
#include <glm/vec4.hpp>

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::desktop
{

/// A small opaque picture of one colour, which the software renderer lays in tiles over a large see-through
/// fill, such as the shade behind a window: SDL blends a filled rectangle one pixel at a time (11 ms for the
/// driver's whole screen), and fades an opaque picture by a constant several pixels at a time.
class FillPlate
{
public:
    explicit FillPlate(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~FillPlate() { Clear(); }
    FillPlate(const FillPlate&) = delete;
    FillPlate& operator=(const FillPlate&) = delete;

    /// Whether a fill of this many pixels is worth the tiles.
    [[nodiscard]] static bool Worth(const SDL_Rect& area) { return area.w * area.h >= 256 * 256; }

    /// `area` in `color`, faded by its alpha over what is drawn. False when the plate cannot be made.
    bool Fill(const SDL_Rect& area, glm::u8vec4 color);
    /// Lets go of the plate, before the renderer goes.
    void Clear();

private:
    bool Paint(glm::u8vec4 color);

    SDL_Renderer* _renderer;
    SDL_Texture* _plate = nullptr;
    std::uint32_t _painted = 0; // the colour the plate holds, as 0x00RRGGBB, with 1 << 24 for none yet
};

} // namespace platform::desktop
