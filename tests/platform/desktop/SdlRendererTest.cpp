#include "platform/desktop/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform::desktop
{
namespace
{

/// The software renderer drawing into a small picture in memory, as the driver's screen does.
class SdlRendererTest : public testing::Test
{
public:
    ~SdlRendererTest() override { SDL_FreeSurface(surface); }

protected:
    SdlRendererTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface), {8, 8}, surface)
    {
    }

    [[nodiscard]] glm::ivec4 PixelAt(int x, int y) const
    {
        const auto bitmap = renderer.ReadPixels();
        const auto* p = &bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface;
    SdlRenderer renderer;
};

void ExpectNear(glm::ivec4 actual, glm::ivec4 expected)
{
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[c], expected[c], 2) << "channel " << c;
}

TEST_F(SdlRendererTest, FillsBlendByTheirAlpha)
{
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.Draw({nullptr, {}, {0, 0, 4, 8}, 0, {1, 0, 0, 0.5f}});
    renderer.EndFrame();
    ExpectNear(PixelAt(1, 1), {128, 0, 0, 255});
    ExpectNear(PixelAt(6, 1), {0, 0, 0, 255});
    EXPECT_TRUE(renderer.Software());
}

TEST_F(SdlRendererTest, PremultipliedPicturesBlendAsTheyShould)
{
    // Half-covered white, premultiplied: (128, 128, 128, 128). Over blue it must give light blue, not grey.
    const engine::Bitmap picture{1, 1, engine::Bitmap::Format::Rgba, {128, 128, 128, 128}};
    const auto texture = renderer.CreateTexture(picture);
    renderer.BeginFrame({0, 0, 1, 1});
    renderer.Draw({texture.get(), {}, {0, 0, 8, 8}, 0, {1, 1, 1, 1}});
    renderer.EndFrame();
    ExpectNear(PixelAt(4, 4), {128, 128, 255, 255});
}

TEST_F(SdlRendererTest, AnOpaquePictureKeepsItsColoursStretchedAndFaded)
{
    const engine::Bitmap picture{2, 1, engine::Bitmap::Format::Rgba, {255, 0, 0, 255, 0, 0, 255, 255}};
    const auto texture = renderer.CreateTexture(picture);
    for (const float alpha : {1.0f, 0.5f})
    {
        SCOPED_TRACE(alpha);
        renderer.BeginFrame({0, 1, 0, 1});
        renderer.Draw({texture.get(), {}, {0, 0, 8, 8}, 0, {1, 1, 1, alpha}});
        renderer.EndFrame();
        const int covered = static_cast<int>(std::lround(255 * alpha));
        ExpectNear(PixelAt(0, 4), {covered, 255 - covered, 0, 255});
        ExpectNear(PixelAt(7, 4), {0, 255 - covered, covered, 255});
    }
    // Half of it past the left edge: the screen shows its right half, blue at the right.
    renderer.BeginFrame({0, 1, 0, 1});
    renderer.Draw({texture.get(), {}, {-8, 0, 16, 8}, 0, {1, 1, 1, 1}});
    renderer.EndFrame();
    ExpectNear(PixelAt(7, 4), {0, 0, 255, 255});
    EXPECT_GT(PixelAt(0, 4).z, 100) << "the middle of the picture, between red and blue";
}

TEST_F(SdlRendererTest, TextCoverageIsTintedByTheColour)
{
    const engine::Bitmap coverage{1, 1, engine::Bitmap::Format::Alpha, {255}};
    const auto texture = renderer.CreateTexture(coverage);
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.Draw({texture.get(), {}, {0, 0, 8, 8}, 0, {0, 1, 0, 0.5f}});
    renderer.EndFrame();
    ExpectNear(PixelAt(4, 4), {0, 128, 0, 255});
}

TEST_F(SdlRendererTest, ClipKeepsDrawingInsideItsRectangle)
{
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.SetClip(engine::PixelRect{0, 0, 2, 8});
    renderer.Draw({nullptr, {}, {0, 0, 8, 8}, 0, {1, 1, 1, 1}});
    renderer.SetClip(std::nullopt);
    renderer.EndFrame();
    ExpectNear(PixelAt(1, 4), {255, 255, 255, 255});
    ExpectNear(PixelAt(5, 4), {0, 0, 0, 255});
}

/// A frame of the kinds of drawing the game does, described apart from any renderer so that two can draw it.
struct Item
{
    int picture = -1; // one of `Pictures()`, or none: a filled rectangle
    engine::PixelRect destination;
    engine::PixelRect source; // empty: the whole picture
    float rotation = 0;
    glm::vec4 color{1, 1, 1, 1};
    std::optional<engine::PixelRect> clip;
};

struct Scene
{
    glm::vec4 clear{0.1f, 0.4f, 0.2f, 1};
    std::vector<Item> items;
};

std::vector<engine::Bitmap> Pictures()
{
    using Format = engine::Bitmap::Format;
    return {{2, 2, Format::Rgba, {255, 0, 0, 255, 0, 0, 128, 128, 0, 200, 0, 200, 255, 255, 255, 255}},
            {3, 1, Format::Alpha, {0, 255, 128}},
            {2, 2, Format::Rgba, {200, 30, 30, 255, 30, 200, 30, 255, 30, 30, 200, 255, 250, 250, 250, 255}}};
}

/// How a screen blends pictures with alpha: as the driver's does, by the renderer's own blend into the picture in
/// memory, or all through SDL.
enum class Blending
{
    Own,
    Sdl
};

/// A software renderer over a picture in memory, as the driver's screen is, with the pictures made in it.
class Screen
{
public:
    explicit Screen(glm::ivec2 output = {32, 32}, glm::ivec2 screen = {32, 32}, Blending blending = Blending::Own)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, output.x, output.y, 32, SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface), screen, blending == Blending::Own ? _surface : nullptr)
    {
        for (const auto& picture : Pictures())
            _textures.push_back(_renderer.CreateTexture(picture));
    }
    ~Screen() { SDL_FreeSurface(_surface); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    void Draw(const Scene& scene)
    {
        _renderer.BeginFrame(scene.clear);
        for (const auto& item : scene.items)
        {
            _renderer.SetClip(item.clip);
            const auto* texture = item.picture < 0 ? nullptr : _textures[static_cast<std::size_t>(item.picture)].get();
            _renderer.Draw({texture, item.source, item.destination, item.rotation, item.color});
        }
        _renderer.SetClip(std::nullopt);
        _renderer.EndFrame();
    }

    /// What the output shows, as the driver's screenshot takes it.
    [[nodiscard]] std::vector<std::uint32_t> Shown() const
    {
        const auto* pixels = static_cast<const std::uint32_t*>(_surface->pixels);
        return {pixels, pixels + static_cast<std::ptrdiff_t>(_surface->w) * _surface->h};
    }

    SdlRenderer& Renderer() { return _renderer; }
    std::vector<std::shared_ptr<engine::ITexture>>& Textures() { return _textures; }

private:
    SDL_Surface* _surface;
    SdlRenderer _renderer;
    std::vector<std::shared_ptr<engine::ITexture>> _textures;
};

Scene Table()
{
    return {{0.1f, 0.4f, 0.2f, 1},
            {
                {.picture = 2, .destination = {-4, -6, 40, 44}},                     // a background past the edges
                {.picture = 0, .destination = {2, 2, 14, 12}},                       // stretched, top left
                {.picture = 0, .destination = {19, 12, 2, 2}},                       // at its own size
                {.destination = {6, 6, 5, 7}, .color = {1, 1, 0, 0.5f}},             // a translucent fill
                {.picture = 1, .destination = {14, 4, 9, 3}, .color = {0, 0, 1, 1}}, // text
                {.picture = 0, .destination = {10, 18, 8, 6}, .rotation = 30},       // a turned picture
                {.destination = {20, 14, 6, 6}, .color = {1, 1, 1, 0.7f}},           // a fill, to be moved
                {.destination = {3, 22, 20, 12}, .color = {0, 1, 1, 1}, .clip = {{4, 24, 12, 6}}}, // scrolled
                {.picture = 1, .destination = {0, 28, 32, 2}},                                     // a line under it
            }};
}

void ExpectSamePictures(const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i] && differing++ == 0)
            ADD_FAILURE() << "first difference at pixel " << i % 32 << "," << i / 32 << ": " << std::hex << actual[i]
                          << " instead of " << expected[i];
    EXPECT_EQ(differing, 0) << "pixels that differ from the full drawing";
}

/// After any change, the kept picture with its damage redrawn must be the picture drawn whole.
TEST(SdlRendererDamageTest, RedrawingOnlyTheChangeGivesTheWholeDrawing)
{
    const std::vector<std::pair<const char*, void (*)(Scene&)>> changes{
        {"nothing", [](Scene&) {}},
        {"a fill moves", [](Scene& s) { s.items[6].destination.x -= 3.5f; }},
        {"a stretched picture moves", [](Scene& s) { s.items[1].destination.x += 1.5f; }},
        {"the background fades", [](Scene& s) { s.items[0].color.a = 0.6f; }},
        {"a fill fades", [](Scene& s) { s.items[3].color.a = 0.25f; }},
        {"a picture turns", [](Scene& s) { s.items[5].rotation = 75; }},
        {"a picture mirrors", [](Scene& s) { s.items[5].destination.width = -8; }},
        {"the scroll view scrolls", [](Scene& s) { s.items[7].destination.y -= 4; }},
        {"the scroll view's clip moves", [](Scene& s) { s.items[7].clip->x += 5; }},
        {"text changes colour",
         [](Scene& s) {
             s.items[4].color = {1, 0, 0, 1};
         }},
        {"the first command goes", [](Scene& s) { s.items.erase(s.items.begin()); }},
        {"a command is added",
         [](Scene& s) {
             s.items.push_back({.destination = {0, 0, 3, 3}});
         }},
        {"the clear colour changes",
         [](Scene& s) {
             s.clear = {0.5f, 0.1f, 0.1f, 1};
         }},
    };
    for (const auto& [what, change] : changes)
    {
        SCOPED_TRACE(what);
        auto next = Table();
        change(next);
        Screen kept;
        kept.Draw(Table());
        kept.Draw(next);
        Screen whole;
        whole.Draw(next);
        ExpectSamePictures(kept.Shown(), whole.Shown());
    }
}

/// SDL blends a tinted or faded picture exactly, and one drawn as it is within two steps of exactly: the renderer's
/// own blend must give the same pixels, through a clip too, from the pictures and from their stretched copies.
/// (A turned picture is the renderer's own, which SDL smooths otherwise; below.)
TEST(SdlRendererDamageTest, TheRenderersOwnBlendGivesSdlsPixels)
{
    for (const auto& tint : {glm::vec4{1, 1, 1, 0.6f}, glm::vec4{0.3f, 0.8f, 1, 1}, glm::vec4{1, 1, 1, 1}})
    {
        SCOPED_TRACE(testing::Message() << tint.r << " " << tint.g << " " << tint.b << " " << tint.a);
        auto scene = Table();
        for (auto& item : scene.items)
            if (item.picture >= 0)
                item.color *= tint;
        scene.items[1].clip = {{5, 3, 9, 8}};
        scene.items.erase(scene.items.begin() + 5);
        // A part that reaches past the picture's right edge, which SDL cuts.
        scene.items.push_back({.picture = 0, .destination = {24, 4, 2, 2}, .source = {1, 0, 2, 2}, .color = tint});
        Screen own;
        own.Draw(scene);
        Screen sdl({32, 32}, {32, 32}, Blending::Sdl);
        sdl.Draw(scene);
        if (tint != glm::vec4{1, 1, 1, 1})
        {
            ExpectSamePictures(own.Shown(), sdl.Shown());
            continue;
        }
        const auto ours = own.Shown();
        const auto theirs = sdl.Shown();
        int rounded = 0;
        for (std::size_t i = 0; i < ours.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8)
            {
                const int step =
                    static_cast<int>((ours[i] >> shift) & 0xff) - static_cast<int>((theirs[i] >> shift) & 0xff);
                EXPECT_LE(std::abs(step), 2) << "pixel " << i % 32 << "," << i / 32;
                rounded += step != 0;
            }
        EXPECT_GT(rounded, 0) << "no pixel rounded otherwise than SDL rounds it: the renderer did not blend";
    }
}

/// A picture of four colours, turned and mirrored: each quarter of it must land where SDL's own turn puts it.
TEST(SdlRendererDamageTest, ATurnedPictureLandsWhereSdlTurnsIt)
{
    const engine::Bitmap quarters{
        2, 2, engine::Bitmap::Format::Rgba, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 200, 200, 200, 200}};
    for (const auto& [degrees, width] :
         {std::pair{90.0f, 16.0f}, {-90.0f, 16.0f}, {180.0f, 16.0f}, {0.0f, -16.0f}, {90.0f, -16.0f}, {30.0f, 16.0f}})
    {
        SCOPED_TRACE(testing::Message() << degrees << " degrees, " << width << " wide");
        const auto draw = [&](Blending blending) {
            Screen screen({32, 32}, {32, 32}, blending);
            const auto picture = screen.Renderer().CreateTexture(quarters);
            screen.Renderer().BeginFrame({0, 0, 0, 1});
            screen.Renderer().Draw(
                {picture.get(), {}, {8 + (width < 0 ? 16.0f : 0.0f), 8, width, 16}, degrees, {1, 1, 1, 1}});
            screen.Renderer().EndFrame();
            return screen.Shown();
        };
        const auto own = draw(Blending::Own);
        const auto sdl = draw(Blending::Sdl);
        for (const auto& [x, y] : {std::pair{12, 12}, {19, 12}, {12, 19}, {19, 19}})
            for (int shift = 0; shift < 24; shift += 8)
            {
                const auto at = static_cast<std::size_t>(y * 32 + x);
                EXPECT_NEAR((own[at] >> shift) & 0xff, (sdl[at] >> shift) & 0xff, 40) << "pixel " << x << "," << y;
            }
    }
}

TEST(SdlRendererDamageTest, ALargeSeeThroughFillCoversItsRectangleExactly)
{
    // Large enough to be laid in tiles, which must meet without gaps and stop at its edges.
    Screen screen({600, 600}, {600, 600});
    screen.Draw({{0, 0, 1, 1}, {{.destination = {10, 20, 580, 570}, .color = {1, 0, 0, 0.5f}}}});
    const auto shown = screen.Shown();
    const auto at = [&](int x, int y) {
        const auto pixel = shown[static_cast<std::size_t>(y * 600 + x)];
        return glm::ivec4((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff, 255);
    };
    for (const auto& [x, y] : {std::pair{10, 20}, {265, 275}, {266, 276}, {300, 300}, {589, 589}})
    {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        ExpectNear(at(x, y), {128, 0, 127, 255});
    }
    for (const auto& [x, y] : {std::pair{9, 300}, {590, 300}, {300, 19}, {300, 590}})
    {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        ExpectNear(at(x, y), {0, 0, 255, 255});
    }
}

TEST(SdlRendererDamageTest, APictureMadeWhereAFreedOneWasIsDrawn)
{
    Screen kept;
    auto scene = Table();
    kept.Draw(scene);
    // The same size of allocation, freed just before, usually comes back at the same address.
    kept.Textures()[0].reset();
    kept.Textures()[0] = kept.Renderer().CreateTexture({1, 1, engine::Bitmap::Format::Rgba, {0, 0, 255, 255}});
    kept.Draw(scene);
    Screen whole;
    whole.Textures()[0] = whole.Renderer().CreateTexture({1, 1, engine::Bitmap::Format::Rgba, {0, 0, 255, 255}});
    whole.Draw(scene);
    ExpectSamePictures(kept.Shown(), whole.Shown());
}

TEST(SdlRendererDamageTest, ALetterboxedOutputShowsTheScreenBetweenBlackBars)
{
    Screen kept({40, 32}, {32, 32});
    kept.Draw(Table());
    auto next = Table();
    next.items[6].destination.y += 2;
    kept.Draw(next);
    const auto shown = kept.Shown();
    EXPECT_EQ(shown[0] & 0xffffffu, 0u) << "the bar on the left";
    EXPECT_EQ(shown[39] & 0xffffffu, 0u) << "the bar on the right";
    EXPECT_EQ(kept.Renderer().ReadPixels().width, 32) << "the screen's part, without the bars";
    EXPECT_NE(shown[4 + 10 * 40] & 0xffffffu, 0u) << "the screen, from the fourth column on";
}

} // namespace
} // namespace platform::desktop
