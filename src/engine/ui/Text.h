#pragma once

#include "engine/render/IRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace engine
{

class Fonts;

/// Text in the node's rectangle: wrapped at spaces, aligned, shrunk to fit if asked, with simple rich text
/// and an optional vertical gradient. It is drawn from one picture, made again only when it changes.
class Text final : public Graphic
{
public:
    Text(Node& node, Fonts& fonts, std::string text = {});

    [[nodiscard]] const std::string& Content() const { return _text; }
    void SetText(std::string text);
    /// Files of the fonts folder for plain and bold runs.
    void SetFont(std::string regular, std::string bold);
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float layoutUnits);
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    void SetWrap(bool wrap);
    void SetRichText(bool rich);
    void SetLineSpacing(float factor);
    /// Shrinks the size, down to `minSize`, until the text fits its rectangle.
    void SetShrinkToFit(bool shrink, float minSize = 10);
    /// Colours from the top of the text to its bottom, multiplied with the text's colour.
    void SetGradient(std::optional<std::pair<glm::vec4, glm::vec4>> topAndBottom);

    /// The size the text was laid out with last (after shrinking), in layout units.
    [[nodiscard]] float ShownFontSize() const { return _shownSize; }
    /// The layout of the text in its rectangle, in pixels of the current screen.
    [[nodiscard]] const TextLayout& Layout();

    void Paint(Painter& painter) override;
    [[nodiscard]] std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const override;

private:
    void Changed();
    template <typename T>
    void Set(T& field, T value)
    {
        field = std::move(value);
        Changed();
    }
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] TextLayout LayOut(float size, float pixelsPerUnit) const;
    void Fit(float pixelsPerUnit);
    void Bake(IRenderer& renderer);
    void BakeRun(Bitmap& bitmap, const TextLayout::Run& run) const;
    /// The gradient's colour at a row of pixels of the text's picture.
    [[nodiscard]] glm::vec4 GradientAt(int row) const;
    [[nodiscard]] SpanFont FontOf(const TextSpan& span, float size, float pixelsPerUnit) const;

    Fonts* _fonts;
    std::string _text;
    std::string _regularFont = "Lato-Regular.ttf";
    std::string _boldFont = "Lato-Bold.ttf";
    float _fontSize = 40;
    float _minSize = 10;
    float _lineSpacing = 1;
    HorizontalAlign _horizontal = HorizontalAlign::Left;
    VerticalAlign _vertical = VerticalAlign::Top;
    bool _wrap = true;
    bool _rich = false;
    bool _shrink = false;
    std::optional<std::pair<glm::vec4, glm::vec4>> _gradient;

    std::vector<TextSpan> _spans;
    TextLayout _layout;
    float _shownSize = 0;
    float _laidOutScale = 0;
    glm::vec2 _laidOutBox{-1};
    bool _layoutStale = true;
    std::shared_ptr<ITexture> _texture;
    glm::vec4 _bakedColor{};
    bool _textureStale = true;
};

} // namespace engine
