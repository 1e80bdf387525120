#include "platform/desktop/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform::desktop
{
namespace
{

/// The software renderer drawing into a small picture in memory, as the driver's screen does.
class SdlRendererTest : public testing::Test
{
protected:
    SdlRendererTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface), {8, 8})
    {
    }
    ~SdlRendererTest() override { SDL_FreeSurface(surface); }

    [[nodiscard]] glm::ivec4 PixelAt(int x, int y) const
    {
        const auto bitmap = renderer.ReadPixels();
        const auto* p = &bitmap.pixels[static_cast<std::size_t>((y * bitmap.width + x) * 4)];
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

} // namespace
} // namespace platform::desktop
