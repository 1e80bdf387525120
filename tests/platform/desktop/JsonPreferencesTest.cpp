/*
 * Checks that integers and texts survive a save and a reload as JSON, that a flush writes only
 * when something changed, and that a file whose content cannot be used is set aside. The tests
 * build the preferences over a temporary folder, change them in memory and call Flush, then judge
 * the result by the files left behind and by the recorded log lines.
 */
#include "platform/desktop/JsonPreferences.h"

#include "platform/desktop/DiskFiles.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform::desktop
{
namespace
{

class JsonPreferencesTest : public testing::Test
{
protected:
    // The stream is a temporary, so it is closed, and the text is on disk, before the next
    // statement runs.
    void WriteFile(const std::string& text) { std::ofstream(folder / JsonPreferences::FileName) << text; }
    [[nodiscard]] std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(folder / name);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The order matters: log needs sink, and files needs both folder and log, so each is declared
    // after what it uses.
    support::TempFolder folder;
    support::RecordingLogSink sink;
    engine::Log log{sink};
    DiskFiles files{folder.Path(), log};
};

TEST_F(JsonPreferencesTest, KeepsIntegersAndTextsAcrossRuns)
{
    {
        JsonPreferences preferences(files, log);
        preferences.SetInt("hint-booster-count", 7);
        preferences.SetString("daily-push", "638790000000000000");
        EXPECT_EQ(preferences.GetInt("hint-booster-count"), 7);
        preferences.Flush(files);
    }
    JsonPreferences again(files, log);
    EXPECT_EQ(again.GetInt("hint-booster-count"), 7);
    EXPECT_EQ(again.GetString("daily-push"), "638790000000000000");
    EXPECT_FALSE(again.GetString("hint-booster-count")); // stored as the other kind
    EXPECT_FALSE(again.HasKey("gift_claimed"));
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(JsonPreferencesTest, NothingIsWrittenUntilFlushAndThenOnlyThroughTheFilesItIsGiven)
{
    JsonPreferences preferences(files, log);
    preferences.SetInt("a", 1);
    support::MemoryFiles writer; // stands for the engine's files, which write behind the frame
    EXPECT_FALSE(files.Exists(JsonPreferences::FileName));
    preferences.Flush(writer);
    EXPECT_FALSE(files.Exists(JsonPreferences::FileName));
    // Parsing without exceptions turns missing or broken bytes into a discarded value, which
    // equals nothing, so the comparison fails instead of throwing.
    const auto written = writer.Read(JsonPreferences::FileName).value_or(std::vector<std::uint8_t>{});
    EXPECT_EQ(nlohmann::json::parse(written, nullptr, false), nlohmann::json({{"a", 1}}));
    writer.files.clear();
    preferences.Flush(writer);
    EXPECT_FALSE(writer.Exists(JsonPreferences::FileName)); // nothing changed, nothing written again
}

TEST_F(JsonPreferencesTest, ADamagedFileIsMovedAsideNotOverwritten)
{
    // In turn: cut short, not an object, a fraction, a nested object, and a number too large for a
    // 32-bit int (99999999999 against 2147483647).
    for (const std::string damaged : {"{\"a\": 1", "[1, 2]", "{\"a\": 1.5}", "{\"a\": {}}", "{\"a\": 99999999999}"})
    {
        WriteFile(damaged);
        JsonPreferences preferences(files, log);
        EXPECT_FALSE(preferences.HasKey("a")) << damaged;
        preferences.SetInt("b", 2);
        preferences.Flush(files);
        EXPECT_EQ(ReadFile(std::string(JsonPreferences::FileName) + ".damaged"), damaged);
    }
    // The sink lives through the whole loop, so this is one warning for each of the five texts.
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 5);
}

} // namespace
} // namespace platform::desktop
