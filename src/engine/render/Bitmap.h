#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

/// Pixels in memory, rows top to bottom. `Rgba` pixels are premultiplied by their alpha.
struct Bitmap
{
    enum class Format : std::uint8_t
    {
        Rgba,  // four bytes a pixel, premultiplied
        Alpha, // one byte a pixel: coverage, as text comes from the rasterizer
    };

    int width = 0;
    int height = 0;
    Format format = Format::Rgba;
    std::vector<std::uint8_t> pixels;

    [[nodiscard]] int BytesPerPixel() const { return format == Format::Rgba ? 4 : 1; }
    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
};

} // namespace engine
