#include "platform/desktop/StretchedPictures.h"

#include "platform/desktop/LentPixels.h"

#include <SDL.h>

#include <algorithm>

namespace platform::desktop
{

namespace
{

std::int64_t Pixels(const SDL_Rect& rect)
{
    return static_cast<std::int64_t>(rect.w) * rect.h;
}

/// Stretches `picture` as it is, without blending or tint, which its copy gets each time it is drawn.
void StretchInto(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect& source, const SDL_Rect& destination)
{
    SDL_BlendMode blending{};
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    Uint8 alpha = 0;
    SDL_GetTextureBlendMode(picture, &blending);
    SDL_GetTextureColorMod(picture, &red, &green, &blue);
    SDL_GetTextureAlphaMod(picture, &alpha);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_RenderCopy(renderer, picture, &source, &destination);
    SDL_SetTextureBlendMode(picture, blending);
    SDL_SetTextureColorMod(picture, red, green, blue);
    SDL_SetTextureAlphaMod(picture, alpha);
}

/// A copy that lends its pixels as `picture` does, `source` of it stretched to the copy's whole size: SDL's
/// stretch between surfaces, which its renderer also uses. None when the pixels cannot be had.
SDL_Texture* StretchedLending(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect& source, glm::ivec2 size)
{
    Uint32 format = 0;
    SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr);
    auto* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
    if (!copy)
        return nullptr;
    bool stretched = false;
    {
        const LentPixels from(picture);
        const LentPixels into(copy);
        auto* fromSurface = from.Surface();
        auto* intoSurface = into.Surface();
        stretched =
            fromSurface && intoSurface && SDL_SoftStretchLinear(fromSurface, &source, intoSurface, nullptr) == 0;
        SDL_FreeSurface(fromSurface);
        SDL_FreeSurface(intoSurface);
    }
    if (stretched)
        return copy;
    SDL_DestroyTexture(copy);
    return nullptr;
}

} // namespace

/// A picture with alpha lends its own pixels, which the renderer blends from itself, and so does its copy where it
/// is whole. Any other copy is a target, stretched into by SDL's renderer, which draws it too.
SDL_Texture* StretchedPictures::Stretched(SDL_Texture* picture, const Key& key) const
{
    Uint32 format = 0;
    int access = 0;
    SDL_QueryTexture(picture, &format, &access, nullptr, nullptr);
    const bool whole = key.shown.x == 0 && key.shown.y == 0 && key.shown.w == key.size.x && key.shown.h == key.size.y;
    if (access == SDL_TEXTUREACCESS_STREAMING && whole)
        if (auto* copy = StretchedLending(_renderer, picture, key.source, key.size))
            return copy;
    auto* copy = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, key.shown.w, key.shown.h);
    if (!copy)
        return nullptr;
    auto* target = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, copy);
    StretchInto(_renderer, picture, key.source, {-key.shown.x, -key.shown.y, key.size.x, key.size.y});
    SDL_SetRenderTarget(_renderer, target);
    return copy;
}

bool StretchedPictures::Key::operator==(const Key& other) const
{
    return picture == other.picture && SDL_RectEquals(&source, &other.source) == SDL_TRUE && size == other.size &&
           SDL_RectEquals(&shown, &other.shown) == SDL_TRUE;
}

StretchedPictures::StretchedPictures(SDL_Renderer* renderer, glm::ivec2 screen)
    : _renderer(renderer), _budget(3 * static_cast<std::int64_t>(screen.x) * screen.y)
{
}

SDL_Texture* StretchedPictures::Find(const Key& key)
{
    const auto copy = std::ranges::find(_copies, key, &Copy::key);
    if (copy == _copies.end())
        return nullptr;
    copy->drawn = true;
    return copy->texture;
}

SDL_Texture* StretchedPictures::Kept(const Key& key, SDL_Texture* picture)
{
    if (auto* kept = Find(key))
        return kept;
    if (_pixels + Pixels(key.shown) > _budget)
        return nullptr;
    auto* copy = Stretched(picture, key);
    if (!copy)
        return nullptr;
    _copies.push_back({key, copy, true});
    _pixels += Pixels(key.shown);
    return copy;
}

void StretchedPictures::EndFrame()
{
    std::erase_if(_copies, [this](Copy& copy) {
        if (copy.drawn)
        {
            copy.drawn = false;
            return false;
        }
        SDL_DestroyTexture(copy.texture);
        _pixels -= Pixels(copy.key.shown);
        return true;
    });
}

void StretchedPictures::Clear()
{
    for (const auto& copy : _copies)
        SDL_DestroyTexture(copy.texture);
    _copies.clear();
    _pixels = 0;
}

} // namespace platform::desktop
