#pragma once

#include "platform/desktop/PixelBlend.h"

#include <cstdint>

struct SDL_Surface;
struct SDL_Texture;

namespace platform::desktop
{

/// A streaming picture's own pixels, for as long as this holds them. The software renderer keeps a picture in
/// memory and lends it as it is, so reading them costs no copy.
class LentPixels
{
public:
    explicit LentPixels(SDL_Texture* picture);
    ~LentPixels();
    LentPixels(const LentPixels&) = delete;
    LentPixels& operator=(const LentPixels&) = delete;

    /// Whether the picture lends its pixels in this format: a streaming one that SDL could lock.
    [[nodiscard]] bool Lent(std::uint32_t format) const { return _pixels && _format == format; }
    [[nodiscard]] PictureRows Rows() const { return {_pixels, _pitch, _size}; }
    /// The pixels as a surface of SDL's, which the caller frees; none where they are not lent.
    [[nodiscard]] SDL_Surface* Surface() const;

private:
    SDL_Texture* _picture;
    std::uint8_t* _pixels = nullptr;
    int _pitch = 0;
    glm::ivec2 _size{};
    std::uint32_t _format = 0;
};

} // namespace platform::desktop
