#include "foundation/localization/TextureExtensions.h"

#include <algorithm>
#include <cstring>

namespace foundation
{

namespace
{

/// The pixel at (x, y) of the source goes to where `place` says in a bitmap of the given size.
template <typename Place>
engine::Bitmap Remap(const engine::Bitmap& source, int width, int height, Place place)
{
    engine::Bitmap target{width, height, source.format, std::vector<std::uint8_t>(source.pixels.size())};
    const auto bytes = static_cast<std::size_t>(source.BytesPerPixel());
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
        {
            const auto [tx, ty] = place(x, y);
            std::memcpy(&target.pixels[(static_cast<std::size_t>(ty) * width + tx) * bytes],
                        &source.pixels[(static_cast<std::size_t>(y) * source.width + x) * bytes], bytes);
        }
    return target;
}

/// A quarter turn clockwise as the eye sees it (rows run top to bottom).
engine::Bitmap TurnClockwise(const engine::Bitmap& source)
{
    const int h = source.height;
    return Remap(source, h, source.width, [h](int x, int y) { return std::pair{h - 1 - y, x}; });
}

engine::Bitmap Mirror(const engine::Bitmap& source)
{
    const int w = source.width;
    return Remap(source, w, source.height, [w](int x, int y) { return std::pair{w - 1 - x, y}; });
}

} // namespace

void Rotate(engine::Bitmap& texture, float angle, bool clockwise)
{
    const int n = (static_cast<int>((angle + 720) / 90) % 4 + 4) % 4;
    if (!clockwise && n == 0)
        return;
    if (clockwise)
        texture = Mirror(texture);
    const int clockwiseTurns = clockwise ? n : (4 - n) % 4;
    for (int i = 0; i < clockwiseTurns; ++i)
        texture = TurnClockwise(texture);
}

} // namespace foundation
