/*
 * Fills large areas by copying a plate of one colour over them in tiles. Fill has Paint create or
 * recolour the plate if needed, then sets the fade and lays the tiles. The plate outlives the
 * call, so repeated fills in one colour skip the upload.
 */
#include "platform/desktop/FillPlate.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform::desktop
{

namespace
{

constexpr int Side = 256;
// One bit above the 24 bits of colour, so it equals no real colour and forces the first upload.
constexpr std::uint32_t Unpainted = 1U << 24;

} // namespace

void FillPlate::Clear()
{
    if (_plate)
        SDL_DestroyTexture(_plate);
    _plate = nullptr;
}

bool FillPlate::Fill(const SDL_Rect& area, glm::u8vec4 color)
{
    if (!Paint(color))
        return false;
    SDL_SetTextureAlphaMod(_plate, color.a);
    for (int y = area.y; y < area.y + area.h; y += Side)
        for (int x = area.x; x < area.x + area.w; x += Side)
        {
            // Tiles at the right and bottom edges are cut to fit: a width of 600 gives 256, 256
            // and 88.
            const SDL_Rect tile{x, y, std::min(Side, area.x + area.w - x), std::min(Side, area.y + area.h - y)};
            const SDL_Rect part{0, 0, tile.w, tile.h};
            SDL_RenderCopy(_renderer, _plate, &part, &tile);
        }
    return true;
}

bool FillPlate::Paint(glm::u8vec4 color)
{
    if (!_plate)
    {
        // The format carries no alpha, which leaves the fade to the alpha modulation set in Fill.
        _plate = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, Side, Side);
        if (!_plate)
            return false;
        SDL_SetTextureBlendMode(_plate, SDL_BLENDMODE_BLEND);
        _painted = Unpainted;
    }
    const std::uint32_t rgb = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    if (rgb != _painted)
    {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Side) * Side, rgb);
        SDL_UpdateTexture(_plate, nullptr, pixels.data(), Side * 4);
        _painted = rgb;
    }
    return true;
}

} // namespace platform::desktop
