/*
 * Draws frames in software into a surface in memory that this class owns, and copies that surface
 * out as a PNG on request.
 */
#include "app/OffscreenScreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace app
{

OffscreenScreen::OffscreenScreen(glm::ivec2 size)
    : _size(size), _surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888))
{
    auto* renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    if (!renderer)
        throw std::runtime_error(SDL_GetError());
    _renderer = std::make_unique<platform::desktop::SdlRenderer>(renderer, size, _surface);
}

OffscreenScreen::~OffscreenScreen()
{
    // The renderer draws into the surface, so it has to go first; left to the member's own
    // destruction, it would outlive the surface.
    _renderer.reset();
    SDL_FreeSurface(_surface);
}

bool OffscreenScreen::Save(const std::filesystem::path& file) const
{
    // A screen has no see-through pixels, though blending leaves the picture's alpha below one under shadows.
    auto* opaque = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque)
        return false;
    // The copy is freed whether or not the writing succeeds.
    const bool saved = IMG_SavePNG(opaque, file.c_str()) == 0;
    SDL_FreeSurface(opaque);
    return saved;
}

} // namespace app
