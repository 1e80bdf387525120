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

void Premultiply(std::uint8_t* pixels, std::size_t bytes)
{
    for (std::size_t i = 0; i + 3 < bytes; i += 4)
    {
        const unsigned alpha = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
}

Bitmap Reduce(const std::uint8_t* source, int width, int height, float scale)
{
    const auto scaled = [scale](int pixels) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
    };
    Bitmap reduced{scaled(width), scaled(height), Bitmap::Format::Rgba, {}};
    reduced.pixels.resize(PixelBytes(reduced.width, reduced.height));
    // Already premultiplied, so the filter mixes colours the way blending will.
    stbir_resize_uint8_generic(source, width, height, 0, reduced.pixels.data(), reduced.width, reduced.height, 0, 4, 3,
                               STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM,
                               STBIR_COLORSPACE_LINEAR, nullptr);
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
    // Worked on in the decoder's own buffer: a second full-size copy would double what every worker
    // holds while a large picture is decoded, only to be thrown away after the reduction.
    const auto bytes = PixelBytes(width, height);
    Premultiply(pixels.get(), bytes);
    if (scale < 0.999f)
        return Reduce(pixels.get(), width, height, scale);
    return Bitmap{width, height, Bitmap::Format::Rgba, {pixels.get(), pixels.get() + bytes}};
}

} // namespace engine
