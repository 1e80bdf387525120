#include "platform/desktop/PixelBlend.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform::desktop
{

namespace
{

using Bytes = std::uint8_t __attribute__((vector_size(8)));  // two pixels
using Wide = std::uint16_t __attribute__((vector_size(16))); // the same, a channel in sixteen bits

/// x / 255, rounded down, for any product of two bytes.
constexpr std::uint32_t Over255(std::uint32_t x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

Wide Over255(Wide x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

/// One pixel, as SDL blends it: the tinted colour, premultiplied by the tinted alpha, over what is there.
void BlendPixel(std::uint8_t* to, const std::uint8_t* from, const std::array<std::uint32_t, 4>& tint)
{
    const std::uint32_t alpha = Over255(from[3] * tint[3]);
    const std::uint32_t kept = 255 - alpha;
    for (int c = 0; c < 3; ++c)
        to[c] = static_cast<std::uint8_t>(Over255(Over255(from[c] * tint[c]) * alpha) + Over255(to[c] * kept));
    to[3] = static_cast<std::uint8_t>(alpha + Over255(to[3] * kept));
}

/// A pixel in memory order as red, green, blue and alpha, each 0 to 255.
glm::vec4 Colour(const std::uint8_t* pixel)
{
    return glm::vec4(glm::u8vec4{pixel[2], pixel[1], pixel[0], pixel[3]});
}

void Store(std::uint8_t* pixel, glm::vec4 colour)
{
    const glm::u8vec4 bytes(glm::clamp(colour + 0.5F, 0.0F, 255.0F));
    pixel[0] = bytes.b;
    pixel[1] = bytes.g;
    pixel[2] = bytes.r;
    pixel[3] = bytes.a;
}

/// The picture's premultiplied colour and alpha at a point in its pixels (their centres at whole numbers), each
/// 0 to 255: the four nearest pixels weighted by nearness, the edge's own beyond the edges.
glm::vec4 Sample(const PictureRows& picture, glm::vec2 at)
{
    const glm::vec2 clamped = glm::clamp(at, glm::vec2(0), glm::vec2(picture.size - 1));
    const glm::ivec2 first(clamped);
    const glm::ivec2 next = glm::min(first + 1, picture.size - 1);
    const glm::vec2 toNext = clamped - glm::vec2(first);
    const auto premultiplied = [&](int x, int y, float weight) {
        const auto colour =
            Colour(picture.first + static_cast<std::ptrdiff_t>(y) * picture.pitch + static_cast<std::ptrdiff_t>(x) * 4);
        return glm::vec4(glm::vec3(colour) * (colour.a / 255), colour.a) * weight;
    };
    return premultiplied(first.x, first.y, (1 - toNext.x) * (1 - toNext.y)) +
           premultiplied(next.x, first.y, toNext.x * (1 - toNext.y)) +
           premultiplied(first.x, next.y, (1 - toNext.x) * toNext.y) +
           premultiplied(next.x, next.y, toNext.x * toNext.y);
}

} // namespace

void BlendTinted(std::uint8_t* destination, int destinationPitch, const std::uint8_t* source, int sourcePitch,
                 glm::ivec2 size, glm::u8vec4 tint)
{
    // In memory order; the alpha channel's "colour" is a full 255, so that premultiplying it gives the alpha.
    const std::array<std::uint32_t, 4> byChannel{tint.b, tint.g, tint.r, tint.a};
    const Wide colours{tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255};
    const Wide full{0, 0, 0, 255, 0, 0, 0, 255};
    const Wide colourLanes{0xffff, 0xffff, 0xffff, 0, 0xffff, 0xffff, 0xffff, 0};
    for (int y = 0; y < size.y; ++y)
    {
        auto* to = destination + static_cast<std::ptrdiff_t>(y) * destinationPitch;
        const auto* from = source + static_cast<std::ptrdiff_t>(y) * sourcePitch;
        int x = 0;
        for (; x + 2 <= size.x; x += 2, to += 8, from += 8)
        {
            Bytes in{};
            Bytes out{};
            std::memcpy(&in, from, sizeof in);
            std::memcpy(&out, to, sizeof out);
            auto colour = __builtin_convertvector(in, Wide);
            const auto below = __builtin_convertvector(out, Wide);
            const Wide alpha = Over255(__builtin_shufflevector(colour, colour, 3, 3, 3, 3, 7, 7, 7, 7) * tint.a);
            colour = (colour & colourLanes) | full;
            const auto blended = Over255(Over255(colour * colours) * alpha) + Over255(below * (255 - alpha));
            out = __builtin_convertvector(blended, Bytes);
            std::memcpy(to, &out, sizeof out);
        }
        for (; x < size.x; ++x, to += 4, from += 4)
            BlendPixel(to, from, byChannel);
    }
}

void BlendTurned(std::uint8_t* destination, int destinationPitch, const SDL_Rect& area, const PictureRows& picture,
                 const Turn& turn, glm::u8vec4 tint)
{
    const glm::vec2 half = glm::abs(turn.half);
    if (half.x <= 0 || half.y <= 0 || picture.size.x <= 0 || picture.size.y <= 0)
        return;
    const float cos = std::cos(glm::radians(turn.degrees));
    const float sin = std::sin(glm::radians(turn.degrees));
    // The box that the turned rectangle covers, with a pixel more for its smoothed edges, within the area.
    const glm::vec2 reach{half.x * std::abs(cos) + half.y * std::abs(sin),
                          half.x * std::abs(sin) + half.y * std::abs(cos)};
    const int left = std::max(area.x, static_cast<int>(std::floor(turn.centre.x - reach.x)) - 1);
    const int top = std::max(area.y, static_cast<int>(std::floor(turn.centre.y - reach.y)) - 1);
    const int right = std::min(area.x + area.w, static_cast<int>(std::ceil(turn.centre.x + reach.x)) + 1);
    const int bottom = std::min(area.y + area.h, static_cast<int>(std::ceil(turn.centre.y + reach.y)) + 1);
    // A pixel's centre in the rectangle's own frame, turned back about its centre, and from there in the picture.
    const glm::vec2 scale = glm::vec2(picture.size) / (2.0F * turn.half);
    const glm::vec2 middle = glm::vec2(picture.size) / 2.0F - 0.5F;
    const glm::vec2 step{cos, -sin}; // one pixel to the right
    // Premultiplied, as the colours are: the tint's alpha fades them too.
    const float fade = static_cast<float>(tint.a) / 255;
    const glm::vec4 tinted = glm::vec4(glm::vec3(tint) / 255.0F * fade, fade);
    for (int y = top; y < bottom; ++y)
    {
        const glm::vec2 from{static_cast<float>(left) + 0.5F - turn.centre.x,
                             static_cast<float>(y) + 0.5F - turn.centre.y};
        glm::vec2 local{cos * from.x + sin * from.y, -sin * from.x + cos * from.y};
        auto* to =
            destination + static_cast<std::ptrdiff_t>(y) * destinationPitch + static_cast<std::ptrdiff_t>(left) * 4;
        for (int x = left; x < right; ++x, to += 4, local += step)
        {
            // How much of the pixel the rectangle covers, by its centre's distance inside the edges: smooth edges
            // a pixel wide, however far the picture is stretched.
            const glm::vec2 inside = glm::clamp(half - glm::abs(local) + 0.5F, 0.0F, 1.0F);
            const float covered = inside.x * inside.y;
            if (covered <= 0)
                continue;
            const auto colour = Sample(picture, local * scale + middle) * covered;
            if (colour.a <= 0)
                continue;
            const auto drawn = colour * tinted;
            Store(to, drawn + Colour(to) * (1 - drawn.a / 255));
        }
    }
}

} // namespace platform::desktop
