/*
 * Loads a real font from the asset folder and checks its handles, metrics, measured widths and
 * alpha bitmap against one another, then checks the error raised for an absent font file.
 */
#include "platform/desktop/TtfRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::desktop
{
namespace
{

TEST(TtfRasterizer, RasterizesALineOfTheInterfaceFont)
{
    TtfRasterizer text(std::filesystem::path(QUORENDIL_ASSETS) / "Fonts");
    const int font = text.LoadFont("Lato-Bold.ttf", 40);
    // A handle stands for file and size together: the same pair gives the same handle again, and
    // another size gives a different one.
    EXPECT_EQ(text.LoadFont("Lato-Bold.ttf", 40), font);
    EXPECT_NE(text.LoadFont("Lato-Bold.ttf", 20), font);
    const auto metrics = text.FontMetrics(font);
    EXPECT_GT(metrics.ascent, 20);
    EXPECT_GT(metrics.lineHeight, metrics.ascent);
    // Lato's digits are all one width, so that scores and clocks do not jitter.
    EXPECT_FLOAT_EQ(text.Measure(font, "111"), text.Measure(font, "808"));
    const auto line = text.Rasterize(font, "Score 120");
    EXPECT_EQ(line.format, engine::Bitmap::Format::Alpha);
    EXPECT_EQ(line.height, static_cast<int>(metrics.lineHeight));
    // The bitmap is a whole number of pixels wide while the measure is a float, so the two may
    // differ by up to 2.
    EXPECT_NEAR(line.width, text.Measure(font, "Score 120"), 2);
    EXPECT_TRUE(std::ranges::any_of(line.pixels, [](std::uint8_t a) { return a == 255; }));
    EXPECT_TRUE(text.Rasterize(font, "").Empty());
}

TEST(TtfRasterizer, AMissingFontIsNamed)
{
    TtfRasterizer text(std::filesystem::path(QUORENDIL_ASSETS) / "Fonts");
    EXPECT_THROW(
        {
            try
            {
                (void)text.LoadFont("Missing.ttf", 12);
            }
            catch (const std::runtime_error& error)
            {
                // The message is checked inside the catch, and the rethrow lets EXPECT_THROW see
                // the exception as well.
                EXPECT_NE(std::string(error.what()).find("Missing.ttf"), std::string::npos);
                throw;
            }
        },
        std::runtime_error);
}

} // namespace
} // namespace platform::desktop
