#include "engine/resources/PictureFile.h"

#include <stb_image.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine
{

namespace
{

std::size_t PixelBytes(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

void Premultiply(Bitmap& bitmap)
{
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4)
    {
        const unsigned alpha = bitmap.pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            bitmap.pixels[i + c] = static_cast<std::uint8_t>((bitmap.pixels[i + c] * alpha + 127) / 255);
    }
}

Bitmap Reduce(const Bitmap& source, float scale)
{
    const auto scaled = [scale](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
    };
    Bitmap reduced{scaled(source.width), scaled(source.height), Bitmap::Format::Rgba, {}};
    reduced.pixels.resize(PixelBytes(reduced.width, reduced.height));
    // Already premultiplied, so the filter mixes colours the way blending will.
    stbir_resize_uint8_generic(source.pixels.data(), source.width, source.height, 0, reduced.pixels.data(),
                               reduced.width, reduced.height, 0, 4, 3, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    return reduced;
}

} // namespace

std::optional<Bitmap> ReadPictureFile(const std::filesystem::path& path, float scale)
{
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels)
        return std::nullopt;
    Bitmap bitmap{width, height, Bitmap::Format::Rgba, {}};
    bitmap.pixels.assign(pixels.get(), pixels.get() + PixelBytes(width, height));
    Premultiply(bitmap);
    if (scale >= 0.999f)
        return bitmap;
    return Reduce(bitmap, scale);
}

} // namespace engine
