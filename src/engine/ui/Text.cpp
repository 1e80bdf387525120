/*
 * Turns a string into a texture in stages and keeps the result of each. `Changed` parses the text
 * into spans and marks the layout stale; `Layout` fits the spans to the box in pixels and marks
 * the texture stale; `Bake` draws the runs into a bitmap and uploads it; `Paint` runs the later
 * stages on demand and draws one quad. Runs refer to spans by index, so after a change the layout
 * must be renewed before anything is baked.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fonts.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

std::size_t Index(int x, int y, int width)
{
    // Widened before multiplying, so the product of a large bitmap does not overflow `int`.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

/// Lays `pixels` (coverage) over `into` (premultiplied RGBA) at a place, in a colour per row.
template <typename RowColor>
void Composite(Bitmap& into, const Bitmap& pixels, int left, int top, RowColor rowColor)
{
    // Clips to the target: with `top` at -3 the first three rows are skipped.
    for (int y = std::max(0, -top); y < pixels.height && top + y < into.height; ++y)
    {
        const glm::vec4 color = rowColor(top + y);
        for (int x = std::max(0, -left); x < pixels.width && left + x < into.width; ++x)
        {
            const float a = static_cast<float>(pixels.pixels[Index(x, y, pixels.width)]) / 255.0f * color.a;
            auto* out = &into.pixels[Index(left + x, top + y, into.width) * 4];
            const glm::vec4 source{color.r * a, color.g * a, color.b * a, a};
            // Source over destination, both premultiplied: red 1 at half alpha over a byte of 100
            // gives 127.5 + 50, rounded to 178.
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<std::uint8_t>(std::lround(source[c] * 255 + static_cast<float>(out[c]) * (1 - a)));
        }
    }
}

} // namespace

// Keeps a pointer to `fonts`, which must outlive the text and its clones.
Text::Text(Node& node, Fonts& fonts, std::string text) : Graphic(node), _fonts(&fonts)
{
    SetText(std::move(text));
}

void Text::SetText(std::string text)
{
    if (text == _text && !_layoutStale)
        return;
    _text = std::move(text);
    Changed();
}

void Text::SetFont(std::string regular, std::string bold)
{
    _regularFont = std::move(regular);
    _boldFont = std::move(bold);
    Changed();
}

void Text::SetFontSize(float layoutUnits)
{
    Set(_fontSize, layoutUnits);
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical)
{
    _horizontal = horizontal;
    _vertical = vertical;
    Changed();
}

void Text::SetWrap(bool wrap)
{
    Set(_wrap, wrap);
}

void Text::SetRichText(bool rich)
{
    Set(_rich, rich);
}

void Text::SetLineSpacing(float factor)
{
    Set(_lineSpacing, factor);
}

void Text::SetShrinkToFit(bool shrink, float minSize)
{
    _shrink = shrink;
    _minSize = minSize;
    Changed();
}

void Text::SetGradient(std::optional<std::pair<glm::vec4, glm::vec4>> topAndBottom)
{
    Set(_gradient, topAndBottom);
}

const TextLayout& Text::Layout()
{
    const float pixelsPerUnit = PixelsPerUnit();
    const auto box = Rect().Size() * pixelsPerUnit;
    // The size is compared in pixels, so a change of scale lays the text out again even when the
    // box in layout units stays the same.
    if (_layoutStale || pixelsPerUnit != _laidOutScale || box != _laidOutBox)
    {
        _laidOutScale = pixelsPerUnit;
        _laidOutBox = box;
        Fit(pixelsPerUnit);
        _layoutStale = false;
        _textureStale = true;
    }
    return _layout;
}

void Text::Paint(Painter& painter)
{
    if (PixelsPerUnit() <= 0 || _text.empty())
        return;
    (void)Layout();
    // Checked after `Layout`, which may mark the texture stale. The colour is baked into the
    // pixels, so a new one needs a new texture, while `Tint` is applied when drawing.
    if (_textureStale || _bakedColor != Color())
        Bake(painter.Renderer());
    if (_texture)
        painter.Quad(Rect().LocalToWorld(), Rect().LocalRect(), _texture.get(), {}, Tint());
}

std::unique_ptr<Component> Text::CloneTo(Node& target, const CloneMap&) const
{
    auto copy = std::make_unique<Text>(target, *_fonts, _text);
    copy->CopyGraphic(*this);
    copy->_regularFont = _regularFont;
    copy->_boldFont = _boldFont;
    copy->_fontSize = _fontSize;
    copy->_minSize = _minSize;
    copy->_lineSpacing = _lineSpacing;
    copy->_horizontal = _horizontal;
    copy->_vertical = _vertical;
    copy->_wrap = _wrap;
    copy->_rich = _rich;
    copy->_shrink = _shrink;
    copy->_gradient = _gradient;
    // The constructor parsed the text before the rich-text switch was copied, so it is parsed
    // again here.
    copy->Changed();
    return copy;
}

void Text::Changed()
{
    _spans = _rich ? ParseRichText(_text) : PlainText(_text);
    _layoutStale = true;
    MarkVisualChange();
}

float Text::PixelsPerUnit() const
{
    return std::abs(Rect().WorldScale().y);
}

TextLayout Text::LayOut(float size, float pixelsPerUnit) const
{
    const auto box = Rect().Size() * pixelsPerUnit;
    const TextLayout::Settings settings{box.x, box.y, _wrap, _lineSpacing, _horizontal, _vertical};
    auto& rasterizer = _fonts->Rasterizer();
    return TextLayout::Make(
        _spans, settings, [&](const TextSpan& span) { return FontOf(span, size, pixelsPerUnit); },
        [&](int font, std::string_view text) { return rasterizer.Measure(font, text); });
}

void Text::Fit(float pixelsPerUnit)
{
    // The largest whole size that fits, found by halving; the smallest allowed one when none does.
    _shownSize = _fontSize;
    _layout = LayOut(_fontSize, pixelsPerUnit);
    if (!_shrink || !_layout.overflows)
        return;
    float low = std::min(_minSize, _fontSize);
    float high = _fontSize;
    // `high` is known to overflow. Between 10 and 40, with 27 the largest size that fits, the
    // tries are 25, 32, 28, 26 and 27.
    while (high - low > 0.5f)
    {
        const float middle = std::floor((low + high) / 2);
        (LayOut(middle, pixelsPerUnit).overflows ? high : low) = middle;
        // With whole sizes one apart, the rounded middle is `low` again and the gap would stop
        // shrinking.
        if (middle == low && high - low <= 1)
            break;
    }
    _shownSize = low;
    _layout = LayOut(low, pixelsPerUnit);
}

void Text::Bake(IRenderer& renderer)
{
    // Cleared before the early return, so an empty box is not baked again on each paint.
    _textureStale = false;
    _bakedColor = Color();
    const auto box = glm::ceil(Rect().Size() * PixelsPerUnit());
    Bitmap bitmap{static_cast<int>(box.x), static_cast<int>(box.y), Bitmap::Format::Rgba, {}};
    if (bitmap.Empty())
        return void(_texture = nullptr);
    bitmap.pixels.assign(Index(0, bitmap.height, bitmap.width) * 4, 0);
    for (const auto& run : _layout.runs)
        BakeRun(bitmap, run);
    _texture = renderer.CreateTexture(bitmap);
}

void Text::BakeRun(Bitmap& bitmap, const TextLayout::Run& run) const
{
    const auto& span = _spans[run.span];
    const auto font = FontOf(span, _shownSize, PixelsPerUnit());
    const auto base = span.color.value_or(Color());
    // A baseline of 30 with an ascent of 24 puts the run's bitmap at row 6.
    Composite(bitmap, _fonts->Rasterizer().Rasterize(font.font, run.text), static_cast<int>(std::lround(run.x)),
              static_cast<int>(std::lround(run.baseline - font.ascent)),
              [&](int row) { return base * GradientAt(row); });
}

glm::vec4 Text::GradientAt(int row) const
{
    if (!_gradient)
        return glm::vec4(1);
    // The gradient spans the text block, not the box: with top 20 and height 40, row 30 is a
    // quarter of the way.
    const float t = std::clamp((static_cast<float>(row) - _layout.top) / std::max(1.0f, _layout.height), 0.0f, 1.0f);
    return _gradient->first + (_gradient->second - _gradient->first) * t;
}

SpanFont Text::FontOf(const TextSpan& span, float size, float pixelsPerUnit) const
{
    // A span's own size scales with the shrinking of the whole text.
    const float units = span.size ? *span.size * size / _fontSize : size;
    // A span of size 40 in a text of 20 shrunk to 10 is 20 units here, or 30 pixels at a scale of
    // 1.5.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
    const int font = _fonts->Get(span.bold ? _boldFont : _regularFont, pixelSize);
    const auto metrics = _fonts->Rasterizer().FontMetrics(font);
    return {font, metrics.ascent, metrics.descent, metrics.lineHeight};
}

} // namespace engine
