#pragma once

#include "engine/render/ITextRasterizer.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace support
{

/// A typeface in which every character is half as wide as the pixel size, drawn as a solid block (spaces
/// blank), so text layouts can be worked out by hand.
class FakeTextRasterizer final : public engine::ITextRasterizer
{
public:
    int LoadFont(const std::string& path, int pixelSize) override;
    [[nodiscard]] Metrics FontMetrics(int font) const override;
    [[nodiscard]] float Measure(int font, std::string_view text) const override;
    [[nodiscard]] engine::Bitmap Rasterize(int font, std::string_view text) const override;

    [[nodiscard]] int PixelSize(int font) const { return fonts.at(static_cast<std::size_t>(font)).second; }
    [[nodiscard]] const std::string& Path(int font) const { return fonts.at(static_cast<std::size_t>(font)).first; }

    std::vector<std::pair<std::string, int>> fonts; // by id: file and pixel size
    mutable int rasterized = 0;
};

} // namespace support
