#pragma once

#include "engine/render/ITextRasterizer.h"

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace platform::desktop
{

/// Text through SDL_ttf, with the font files of the assets folder. Main thread only.
class TtfRasterizer final : public engine::ITextRasterizer
{
public:
    explicit TtfRasterizer(std::filesystem::path assets);
    ~TtfRasterizer() override;
    TtfRasterizer(const TtfRasterizer&) = delete;
    TtfRasterizer& operator=(const TtfRasterizer&) = delete;

    [[nodiscard]] int LoadFont(const std::string& path, int pixelSize) override;
    [[nodiscard]] Metrics FontMetrics(int font) const override;
    [[nodiscard]] float Measure(int font, std::string_view text) const override;
    [[nodiscard]] engine::Bitmap Rasterize(int font, std::string_view text) const override;

private:
    [[nodiscard]] void* Font(int font) const;

    std::filesystem::path _assets;
    std::map<std::pair<std::string, int>, int> _ids;
    std::vector<void*> _fonts; // the font library's fonts, kept out of this header
};

} // namespace platform::desktop
