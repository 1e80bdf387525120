#pragma once

#include "engine/ui/RichText.h"

#include <functional>
#include <vector>

namespace engine
{

enum class HorizontalAlign
{
    Left,
    Center,
    Right,
};

enum class VerticalAlign
{
    Top,
    Middle,
    Bottom,
};

/// The font of a span: what the layout needs of it, in pixels.
struct SpanFont
{
    int font = 0;
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

/// Text broken into lines and placed in a box, in pixels with y downwards from the box's top-left corner.
struct TextLayout
{
    struct Run
    {
        std::size_t span = 0; // index into the spans laid out
        std::string text;
        float x = 0;
        float baseline = 0;
        float width = 0;
    };

    std::vector<Run> runs;
    float width = 0;        // of the widest line
    float height = 0;       // of all lines
    float top = 0;          // of the first line, from the top of the box
    bool overflows = false; // wider or taller than the box

    struct Settings
    {
        float boxWidth = 0;
        float boxHeight = 0;
        bool wrap = true;
        float lineSpacing = 1;
        HorizontalAlign horizontal = HorizontalAlign::Left;
        VerticalAlign vertical = VerticalAlign::Top;
    };

    using FontOf = std::function<SpanFont(const TextSpan&)>;
    using Measure = std::function<float(int font, std::string_view text)>;

    /// Breaks at spaces (and at '\n'); a word wider than the box stands alone on its line.
    [[nodiscard]] static TextLayout Make(const std::vector<TextSpan>& spans, const Settings& settings,
                                         const FontOf& fontOf, const Measure& measure);
};

} // namespace engine
