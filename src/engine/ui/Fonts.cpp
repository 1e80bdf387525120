/*
 * Joins the folder and a file name and asks the rasterizer for the font, caching nothing itself.
 */
#include "engine/ui/Fonts.h"

namespace engine
{

Fonts::Fonts(ITextRasterizer& rasterizer, std::filesystem::path folder)
    : _rasterizer(&rasterizer), _folder(std::move(folder))
{
}

int Fonts::Get(const std::string& file, int pixelSize) const
{
    return _rasterizer->LoadFont((_folder / file).string(), pixelSize);
}

} // namespace engine
