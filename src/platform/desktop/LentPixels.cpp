/*
 * Locks a streaming texture on construction and unlocks it on destruction, lending its pixels in
 * between.
 */
#include "platform/desktop/LentPixels.h"

#include <SDL.h>

namespace platform::desktop
{

LentPixels::LentPixels(SDL_Texture* picture) : _picture(picture)
{
    int access = 0;
    void* pixels = nullptr;
    // The checks run in order, and `_pixels` stays null unless the lock succeeds, which also tells
    // the destructor whether to unlock.
    if (SDL_QueryTexture(picture, &_format, &access, &_size.x, &_size.y) == 0 &&
        access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(picture, nullptr, &pixels, &_pitch) == 0)
        _pixels = static_cast<std::uint8_t*>(pixels);
}

LentPixels::~LentPixels()
{
    if (_pixels)
        SDL_UnlockTexture(_picture);
}

SDL_Surface* LentPixels::Surface() const
{
    if (!_pixels)
        return nullptr;
    // The surface shares the locked memory, so it must not be used after this object is gone.
    return SDL_CreateRGBSurfaceWithFormatFrom(_pixels, _size.x, _size.y, 32, _pitch, _format);
}

} // namespace platform::desktop
