/*
 * Opens fonts with SDL_ttf and measures and draws text with them. `LoadFont` gives out indexes
 * into `_fonts`, one for each pair of path and size, and the other methods turn such an id back
 * into a font through `Font`. Fonts stay open until the destructor, so an id holds for the
 * object's whole life.
 */
#include "platform/desktop/TtfRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace platform::desktop
{

TtfRasterizer::TtfRasterizer(std::filesystem::path assets) : _assets(std::move(assets))
{
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("the font library did not start: ") + TTF_GetError());
}

TtfRasterizer::~TtfRasterizer()
{
    // The fonts go first, as they cannot be closed once the library has shut down.
    for (auto* font : _fonts)
        TTF_CloseFont(static_cast<TTF_Font*>(font));
    TTF_Quit();
}

int TtfRasterizer::LoadFont(const std::string& path, int pixelSize)
{
    const auto key = std::pair(path, pixelSize);
    if (const auto found = _ids.find(key); found != _ids.end())
        return found->second;
    auto* font = TTF_OpenFont((_assets / path).c_str(), pixelSize);
    if (!font)
        throw std::runtime_error("the font " + (_assets / path).string() + " cannot be read: " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.push_back(font);
    return _ids[key] = static_cast<int>(_fonts.size()) - 1;
}

void* TtfRasterizer::Font(int font) const
{
    assert(font >= 0 && font < static_cast<int>(_fonts.size()) && "a font id that LoadFont did not give");
    return _fonts[static_cast<std::size_t>(font)];
}

engine::ITextRasterizer::Metrics TtfRasterizer::FontMetrics(int font) const
{
    auto* f = static_cast<TTF_Font*>(Font(font));
    // SDL_ttf counts the descent downwards as negative, so -5 is handed on as 5.
    return {static_cast<float>(TTF_FontAscent(f)), static_cast<float>(-TTF_FontDescent(f)),
            static_cast<float>(TTF_FontLineSkip(f))};
}

float TtfRasterizer::Measure(int font, std::string_view text) const
{
    int width = 0;
    TTF_SizeUTF8(static_cast<TTF_Font*>(Font(font)), std::string(text).c_str(), &width, nullptr);
    return static_cast<float>(width);
}

engine::Bitmap TtfRasterizer::Rasterize(int font, std::string_view text) const
{
    auto* f = static_cast<TTF_Font*>(Font(font));
    const int height = TTF_FontLineSkip(f);
    // Drawn in white because only the alpha is kept. Empty text skips the library and gets a
    // bitmap of no width but full line height.
    auto* rendered =
        text.empty() ? nullptr : TTF_RenderUTF8_Blended(f, std::string(text).c_str(), {255, 255, 255, 255});
    if (!rendered)
        return {0, height, engine::Bitmap::Format::Alpha, {}};
    auto* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    engine::Bitmap bitmap{argb->w, height, engine::Bitmap::Format::Alpha,
                          std::vector<std::uint8_t>(static_cast<std::size_t>(argb->w * height))};
    // Rows below the line height are cut off; rows the surface lacks stay transparent.
    for (int y = 0; y < std::min(height, argb->h); ++y)
    {
        // The pitch is in bytes and may exceed the width, so the row start is counted in pitches:
        // row 2 at a pitch of 64 starts at pixel 32.
        const auto* row = static_cast<const std::uint32_t*>(argb->pixels) + y * argb->pitch / 4;
        for (int x = 0; x < argb->w; ++x)
            bitmap.pixels[static_cast<std::size_t>(y) * argb->w + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(argb);
    return bitmap;
}

} // namespace platform::desktop
