#include "engine/ui/Text.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"
#include "support/FakeTextRasterizer.h"
#include "support/RecordingRenderer.h"
#include "support/SceneFixture.h"

#include <gmock/gmock.h>

namespace
{

using engine::HorizontalAlign;
using engine::TextLayout;
using engine::TextSpan;
using engine::VerticalAlign;

TEST(RichTextTest, SplitsMarkupIntoSpans)
{
    const glm::vec4 gold{1, 0.8f, 0, 1};
    const auto spans = engine::ParseRichText("Score <b>12</b> of <color=#ffcc00><size=30>99</size></color>!");
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0], (TextSpan{"Score ", false, {}, {}}));
    EXPECT_EQ(spans[1], (TextSpan{"12", true, {}, {}}));
    EXPECT_EQ(spans[2], (TextSpan{" of ", false, {}, {}}));
    EXPECT_EQ(spans[3].text, "99");
    EXPECT_NEAR(spans[3].color->g, gold.g, 1e-2f);
    EXPECT_EQ(spans[3].size, 30.0f);
    EXPECT_EQ(spans[4], (TextSpan{"!", false, {}, {}}));
}

TEST(RichTextTest, LeavesWhatIsNotATagAsText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a < b", "a < b"}, {"<i>x</i>", "<i>x</i>"},     {"<color=red>x", "<color=red>x"},
        {"</b>x", "</b>x"}, {"<size=-4>x", "<size=-4>x"}, {"x <b", "x <b"},
    };
    for (const auto& [markup, text] : cases)
    {
        const auto spans = engine::ParseRichText(markup);
        ASSERT_EQ(spans.size(), 1u) << markup;
        EXPECT_EQ(spans[0].text, text);
    }
}

class TextLayoutTest : public ::testing::Test
{
protected:
    /// Every character 10 pixels wide, lines 24 high (ascent 16, descent 4).
    TextLayout Lay(const std::string& text, TextLayout::Settings settings)
    {
        return TextLayout::Make(
            engine::PlainText(text), settings,
            [](const TextSpan&) {
                return engine::SpanFont{0, 16, 4, 24};
            },
            [](int, std::string_view run) { return static_cast<float>(run.size()) * 10; });
    }

    static std::vector<std::string> Lines(const TextLayout& layout)
    {
        std::vector<std::string> lines;
        float baseline = -1;
        for (const auto& run : layout.runs)
        {
            if (run.baseline != baseline)
                lines.emplace_back();
            baseline = run.baseline;
            lines.back() += run.text;
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaks)
{
    const auto layout = Lay("The quick brown fox\njumps", {100, 200});
    EXPECT_THAT(Lines(layout), testing::ElementsAre("The quick ", "brown fox", "jumps"));
    EXPECT_FLOAT_EQ(layout.height, 72);
    EXPECT_FALSE(layout.overflows);
    const auto unwrapped = Lay("The quick brown fox", {100, 200, false});
    EXPECT_THAT(Lines(unwrapped), testing::ElementsAre("The quick brown fox"));
    EXPECT_TRUE(unwrapped.overflows);
    EXPECT_TRUE(Lay("Unbreakable", {100, 200}).overflows); // a long word stands alone and sticks out
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox)
{
    struct Case
    {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float x, baseline;
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 2 + 16},
        {HorizontalAlign::Center, VerticalAlign::Middle, 35, 38 + 2 + 16},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 70, 76 + 2 + 16},
    };
    for (const auto& c : cases)
    {
        // "abc" is 30 wide in a box 100 x 100; one line of 24 leaves 76 below it, and the line's glyphs (20 high)
        // stand in its middle.
        const auto layout = Lay("abc", {100, 100, true, 1, c.horizontal, c.vertical});
        ASSERT_EQ(layout.runs.size(), 1u);
        EXPECT_FLOAT_EQ(layout.runs[0].x, c.x);
        EXPECT_FLOAT_EQ(layout.runs[0].baseline, c.baseline);
    }
}

class TextTest : public support::SceneFixture
{
protected:
    TextTest()
    {
        renderer.size = glm::ivec2(screen);
        auto& canvas = AddCanvas("canvas", {540, 960}); // two pixels a layout unit
        node = &canvas.AddChild("label");
        node->Rect().SetSizeDelta({100, 40});
        text = &node->AddComponent<engine::Text>(fonts, "Hello");
    }

    support::FakeTextRasterizer rasterizer;
    engine::Fonts fonts{rasterizer, "fonts"};
    support::RecordingRenderer renderer;
    engine::CanvasRenderer drawing{scenes};
    engine::Node* node = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(TextTest, RastersAtTheScreensDensityAndOnlyWhenChanged)
{
    text->SetFontSize(20);
    drawing.Draw(renderer);
    ASSERT_EQ(renderer.Last().draws.size(), 1u);
    const auto& texture = support::RecordingRenderer::Of(renderer.Last().draws[0]);
    EXPECT_EQ(texture.Size(), glm::ivec2(200, 80));
    EXPECT_EQ(rasterizer.PixelSize(0), 40);
    EXPECT_EQ(rasterizer.Path(0), "fonts/Lato-Regular.ttf");
    const int rasterized = rasterizer.rasterized;

    node->Rect().SetAnchoredPosition({5, 5}); // moving does not raster again
    drawing.Draw(renderer);
    EXPECT_EQ(rasterizer.rasterized, rasterized);
    text->SetText("World");
    drawing.Draw(renderer);
    EXPECT_GT(rasterizer.rasterized, rasterized);
}

TEST_F(TextTest, ShrinksToTheLargestSizeThatFits)
{
    // At size s a character is s/2 units wide and a line 1.2 s high: "Hello world" needs 5.5 s in width on
    // one line, so a 100 x 40 box fits s = 18 (99 wide, 21.6 high), or two lines of "Hello " at s = 16.
    text->SetText("Hello world");
    text->SetFontSize(60);
    text->SetShrinkToFit(true, 8);
    (void)text->Layout();
    EXPECT_FLOAT_EQ(text->ShownFontSize(), 18);
    EXPECT_FALSE(text->Layout().overflows);
    text->SetShrinkToFit(false);
    EXPECT_TRUE(text->Layout().overflows);
}

TEST_F(TextTest, BakesColoursAndTheVerticalGradient)
{
    // At 40 pixels a line is 48 high, its glyphs 40 high from row 4; each character 20 wide.
    text->SetText("<color=#ff0000ff>A</color>B");
    text->SetRichText(true);
    text->SetFontSize(20);
    text->SetColor({0, 0, 1, 1});
    const auto pixel = [&](int x, int y) {
        const auto& bitmap = support::RecordingRenderer::Of(renderer.Last().draws.at(0)).bitmap;
        const auto* p = &bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    drawing.Draw(renderer);
    EXPECT_EQ(pixel(5, 10), glm::ivec4(255, 0, 0, 255));  // "A" in its own red
    EXPECT_EQ(pixel(25, 10), glm::ivec4(0, 0, 255, 255)); // "B" in the text's blue
    EXPECT_EQ(pixel(60, 10), glm::ivec4(0, 0, 0, 0));     // nothing past the text

    text->SetGradient(std::pair{glm::vec4(1), glm::vec4(0.5f, 0.5f, 0.5f, 1)});
    drawing.Draw(renderer);
    // From the top of the line (row 0) to its bottom (row 48), white to half grey.
    EXPECT_GE(pixel(25, 4).b, 240);
    EXPECT_NEAR(pixel(25, 24).b, 191, 2);
    EXPECT_LT(pixel(25, 50).b, 140);
    EXPECT_EQ(pixel(25, 50).a, 255);
}

} // namespace
