/*
 * Runs Localization and Pictures against real files that each test writes into a temporary folder.
 * Texts come from one JSON file per language; pictures need an entry in Pictures.json and a PNG,
 * and end as textures in a recording renderer whose bitmaps can be inspected. The log sink counts
 * the errors and warnings that missing content leaves.
 */
#include "engine/resources/Localization.h"
#include "engine/resources/Pictures.h"
#include "support/FrameLoop.h"
#include "support/RecordingLogSink.h"
#include "support/RecordingRenderer.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

namespace
{

namespace fs = std::filesystem;

/// An assets folder of its own, removed afterwards.
class ResourcesTest : public ::testing::Test
{
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    ResourcesTest()
        : folder(fs::temp_directory_path() / ("quorendil-resources-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::create_directories(folder / "Texts");
        fs::create_directories(folder / "Pictures");
    }
    ~ResourcesTest() override { fs::remove_all(folder); }

    void Write(const fs::path& relative, const std::string& content) const
    {
        // The temporary stream is closed at the end of the statement, so the content is in the
        // file before the test goes on to read it.
        std::ofstream(folder / relative) << content;
    }

    /// A PNG whose left half is opaque red and right half transparent.
    void WritePicture(const std::string& name, int width, int height) const
    {
        // All zero is transparent black, so the loop has just the left half to fill in, setting
        // red and alpha.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x)
            {
                auto* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
                p[0] = p[3] = 255;
            }
        const auto path = (folder / "Pictures" / (name + ".png")).string();
        ASSERT_TRUE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4));
    }

    fs::path folder;
    support::RecordingLogSink sink;
    engine::Log log{sink};
};

TEST_F(ResourcesTest, TextsFallBackToEnglishAndShowAMissingKeyAsItself)
{
    // menu.daily is left out of the French file to force the fallback, and count is a number to
    // show that it does not pass for a text.
    Write("Texts/en.json", R"({"menu.play": "Play", "menu.daily": "Daily Challenge", "count": 3})");
    Write("Texts/fr.json", R"({"menu.play": "Jouer"})");
    engine::Localization texts(log, folder);
    ASSERT_TRUE(texts.SetLanguage("fr"));
    EXPECT_EQ(texts.Get("menu.play"), "Jouer");
    EXPECT_EQ(texts.Get("menu.daily"), "Daily Challenge");
    EXPECT_FALSE(texts.Has("count")); // not a text
    // Falling back to English is no error; a key missing from both files is one, and gives back
    // the key.
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(texts.Get("menu.none"), "menu.none");
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 1);

    ASSERT_TRUE(texts.SetLanguage("de")); // unknown: English alone, with a warning
    EXPECT_EQ(texts.Get("menu.play"), "Play");
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1);
}

TEST_F(ResourcesTest, ADamagedTextFileCountsAsMissing)
{
    // Cut off before the value, so it is not valid JSON.
    Write("Texts/en.json", "{\"menu.play\": ");
    engine::Localization texts(log, folder);
    EXPECT_FALSE(texts.SetLanguage("en"));
}

TEST_F(ResourcesTest, PicturesAreReadFromTheCatalogueAndReducedToTheDensity)
{
    Write("Pictures.json", R"({"panel": {"size": [40, 20], "border": [4, 2, 4, 2]}, "broken": {"size": [1, 1]}})");
    // 80 x 40 pixels for a catalogue size of 40 x 20, two pixels per unit. At density 1 the
    // texture must shrink to 40 x 20 while size and border stay as listed.
    WritePicture("panel", 80, 40);
    support::RecordingRenderer renderer;
    engine::Pictures pictures(renderer, log, folder);
    ASSERT_TRUE(pictures.LoadCatalogue());
    pictures.SetDensity(1); // half the pixels of the files

    const auto panel = pictures.Get("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size, glm::vec2(40, 20));
    EXPECT_EQ(panel->border, glm::vec4(4, 2, 4, 2));
    const auto& bitmap = dynamic_cast<const support::RecordingRenderer::Texture&>(*panel->texture).bitmap;
    EXPECT_EQ(glm::ivec2(bitmap.width, bitmap.height), glm::ivec2(40, 20));
    // Row 10, four bytes a pixel. In the bitmap 40 wide, x = 5 lies in the red half and x = 35 in
    // the transparent one, both well away from the edge at 20, where scaling may mix them.
    const auto pixel = [&](int x) { return &bitmap.pixels[static_cast<std::size_t>((10 * bitmap.width + x) * 4)]; };
    EXPECT_EQ(pixel(5)[0], 255);
    EXPECT_EQ(pixel(35)[3], 0);
    EXPECT_EQ(pixel(35)[0], 0);              // premultiplied: nothing left of the colour where it is transparent
    EXPECT_EQ(pictures.Get("panel"), panel); // loaded once

    EXPECT_EQ(pictures.Get("broken"), nullptr); // in the catalogue, but no file
    EXPECT_EQ(pictures.Get("unknown"), nullptr);
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 2);
}

engine::Task<> Preload(engine::Pictures& pictures, engine::Tasks& tasks, std::vector<std::string> names)
{
    co_await pictures.Preload(tasks, std::move(names));
}

TEST_F(ResourcesTest, PicturesDecodeOnWorkersAndAreReadyAfterwards)
{
    Write("Pictures.json", R"({"a": {"size": [8, 8]}, "b": {"size": [8, 8]}})");
    WritePicture("a", 16, 16);
    WritePicture("b", 16, 16);
    support::RecordingRenderer renderer;
    support::FrameLoop loop;
    engine::Pictures pictures(renderer, log, folder);
    ASSERT_TRUE(pictures.LoadCatalogue());
    auto task = Preload(pictures, loop.tasks, {"a", "b"});
    // The count of rounds is bounded, so a load that does not finish fails the test instead of
    // looping for good.
    for (int i = 0; i < 1000 && !task.IsDone(); ++i)
    {
        loop.tasks.WaitForJobs(std::chrono::milliseconds(1));
        loop.Frame();
    }
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(pictures.IsLoaded("a"));
    EXPECT_TRUE(pictures.IsLoaded("b"));
    EXPECT_EQ(renderer.textures.size(), 2u); // textures were made on this thread, once each
    // Done while pictures still exists: locals go in reverse order, so loop would be destroyed
    // after it.
    loop.tasks.Shutdown();
}

TEST_F(ResourcesTest, AMissingCatalogueIsReported)
{
    // The fixture makes the folder but puts no Pictures.json in it.
    support::RecordingRenderer renderer;
    engine::Pictures pictures(renderer, log, folder);
    EXPECT_FALSE(pictures.LoadCatalogue());
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 1);
}

} // namespace
