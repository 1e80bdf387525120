/*
 * Gives text sizes from simple arithmetic in place of a real font. LoadFont hands out an id, and
 * the other methods look up the pixel size by it; Rasterize builds its bitmap from the same
 * measures that layout sees.
 */
#include "support/FakeTextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace support
{

int FakeTextRasterizer::LoadFont(const std::string& path, int pixelSize)
{
    const std::pair key{path, pixelSize};
    // The id is the index in the list, so a known path and size gets its old id, while another
    // size of the same file gets a new one.
    const auto found = std::ranges::find(fonts, key);
    if (found != fonts.end())
        return static_cast<int>(found - fonts.begin());
    fonts.push_back(key);
    return static_cast<int>(fonts.size() - 1);
}

engine::ITextRasterizer::Metrics FakeTextRasterizer::FontMetrics(int font) const
{
    const auto size = static_cast<float>(PixelSize(font));
    // A size of 20 gives 16, 4 and a line height of 24.
    return {size * 0.8f, size * 0.2f, size * 1.2f};
}

float FakeTextRasterizer::Measure(int font, std::string_view text) const
{
    // Counts bytes, so a two-byte UTF-8 character is as wide as two letters.
    return static_cast<float>(text.size()) * static_cast<float>(PixelSize(font)) * 0.5f;
}

engine::Bitmap FakeTextRasterizer::Rasterize(int font, std::string_view text) const
{
    ++rasterized;
    const auto metrics = FontMetrics(font);
    engine::Bitmap bitmap{static_cast<int>(std::ceil(Measure(font, text))),
                          static_cast<int>(std::ceil(metrics.lineHeight)),
                          engine::Bitmap::Format::Alpha,
                          {}};
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width * bitmap.height), 0);
    const float advance = static_cast<float>(PixelSize(font)) * 0.5f;
    // Each column is traced back to its character: "a b" at size 20 has an advance of 10, so
    // columns 10 to 19 stay blank. Empty text has width 0, so the loop never reaches text.size() -
    // 1.
    for (int x = 0; x < bitmap.width; ++x)
        if (text[std::min(text.size() - 1, static_cast<std::size_t>(static_cast<float>(x) / advance))] != ' ')
            for (int y = 0; y < bitmap.height; ++y)
                bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)] = 255;
    return bitmap;
}

} // namespace support
