#pragma once

#include <SDL_rect.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::desktop
{

/// The software renderer's pictures drawn at another size than their own, each stretched once to the size it
/// is drawn at and kept while the frames go on drawing it so, so that drawing it is a copy pixel for pixel.
///
/// Stretched at every draw, a picture with alpha costs a fresh picture of the drawn size (allocated, cleared,
/// filled, blended and freed again), and where a clip cuts it, SDL stretches the cut part from a source rounded
/// to whole pixels, which gives other pixels than the whole picture's. A kept copy costs neither.
class StretchedPictures
{
public:
    /// A part of a picture, by its renderer's id (which is never reused), at a size, of which the copy holds
    /// the part `shown` (from the drawn picture's top left corner): all of it, or what lies on the screen.
    struct Key
    {
        std::uint64_t picture = 0;
        SDL_Rect source{};
        glm::ivec2 size{};
        SDL_Rect shown{};

        bool operator==(const Key& other) const;
    };

    /// The copies take at most three screens' worth of pixels together.
    StretchedPictures(SDL_Renderer* renderer, glm::ivec2 screen);
    ~StretchedPictures() { Clear(); }
    StretchedPictures(const StretchedPictures&) = delete;
    StretchedPictures& operator=(const StretchedPictures&) = delete;

    /// The kept copy, or none; a copy found counts as drawn in this frame.
    [[nodiscard]] SDL_Texture* Find(const Key& key);
    /// The kept copy, made when there is none: `key.source` of `picture` stretched to `key.size`, of which it
    /// keeps the part `key.shown`. None when it would take the kept copies past their budget. Making one draws
    /// into it and then sets the render target back, which also resets a texture target's viewport, clip and scale.
    SDL_Texture* Kept(const Key& key, SDL_Texture* picture);
    /// Lets go of the copies that this frame did not draw; the next frame begins.
    void EndFrame();
    /// Lets go of every copy, before the renderer goes.
    void Clear();

private:
    [[nodiscard]] SDL_Texture* Stretched(SDL_Texture* picture, const Key& key) const;

    struct Copy
    {
        Key key;
        SDL_Texture* texture = nullptr;
        bool drawn = true;
    };

    SDL_Renderer* _renderer;
    std::int64_t _budget; // pixels of all copies together
    std::vector<Copy> _copies;
    std::int64_t _pixels = 0;
};

} // namespace platform::desktop
