#pragma once

#include <SDL_rect.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace platform::desktop
{

/// Blends `size` pixels of `source` over `destination`, both four bytes a pixel in the memory order blue, green,
/// red, alpha (SDL's ARGB8888 on a little-endian machine), the source's alpha straight. Each of the source's
/// colours and its alpha is multiplied by `tint` (red, green, blue, alpha) first. The pixels are those of SDL's
/// own blend of a tinted picture, which works one channel of one pixel at a time; this works on two pixels'
/// channels at once, in an eighth of the time.
void BlendTinted(std::uint8_t* destination, int destinationPitch, const std::uint8_t* source, int sourcePitch,
                 glm::ivec2 size, glm::u8vec4 tint);

/// A picture's pixels, in the order above, its alpha straight.
struct PictureRows
{
    const std::uint8_t* first = nullptr; // the top left pixel
    int pitch = 0;                       // bytes from a row to the next
    glm::ivec2 size{};
};

/// Where a picture is drawn turned: over a rectangle of this centre and half sides, in the destination's pixels,
/// turned clockwise by `degrees` about its centre. A negative `half.x` mirrors it.
struct Turn
{
    glm::vec2 centre{};
    glm::vec2 half{};
    float degrees = 0;
};

/// Blends `picture`, stretched over `turn`'s rectangle and turned with it, over the pixels of `destination` (whose
/// top left pixel it points at) within `area`, tinted as above. Each pixel takes the picture's colour at its centre,
/// interpolated between the four nearest of the picture's pixels premultiplied (so that no colour of a see-through
/// pixel bleeds in), faded by how much of the pixel the rectangle covers: edges a pixel wide at any stretch.
void BlendTurned(std::uint8_t* destination, int destinationPitch, const SDL_Rect& area, const PictureRows& picture,
                 const Turn& turn, glm::u8vec4 tint);

} // namespace platform::desktop
