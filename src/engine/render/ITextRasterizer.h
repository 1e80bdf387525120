#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>

namespace engine
{

/// Turns a line of text into coverage pixels; the platform implements it with its font library.
class ITextRasterizer
{
public:
    struct Metrics
    {
        float ascent = 0;     // pixels above the baseline
        float descent = 0;    // pixels below it, positive
        float lineHeight = 0; // from one baseline to the next
    };

    virtual ~ITextRasterizer() = default;

    /// A font file from the assets folder at a pixel size; the same pair gives the same id each time.
    [[nodiscard]] virtual int LoadFont(const std::string& path, int pixelSize) = 0;
    [[nodiscard]] virtual Metrics FontMetrics(int font) const = 0;
    /// The advance of a run of UTF-8 text in pixels, kerning included.
    [[nodiscard]] virtual float Measure(int font, std::string_view text) const = 0;
    /// The run as an `Alpha` bitmap one line high (`FontMetrics(font).lineHeight`), its baseline at `ascent`.
    [[nodiscard]] virtual Bitmap Rasterize(int font, std::string_view text) const = 0;
};

} // namespace engine
