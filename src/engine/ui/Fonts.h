#pragma once

#include "engine/render/ITextRasterizer.h"

#include <filesystem>
#include <string>

namespace engine
{

/// The typefaces of the assets folder, through the platform's rasterizer.
class Fonts
{
public:
    Fonts(ITextRasterizer& rasterizer, std::filesystem::path folder);

    /// A font id for a file of the fonts folder at a pixel size.
    [[nodiscard]] int Get(const std::string& file, int pixelSize) const;
    [[nodiscard]] ITextRasterizer& Rasterizer() const { return *_rasterizer; }

private:
    ITextRasterizer* _rasterizer;
    std::filesystem::path _folder;
};

} // namespace engine
