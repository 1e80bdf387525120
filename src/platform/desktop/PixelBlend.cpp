#include "platform/desktop/PixelBlend.h"

#include <array>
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

} // namespace platform::desktop
