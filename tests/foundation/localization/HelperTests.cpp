/*
 * Exercises small independent helpers for time text, characters, colours, bitmaps, string tables
 * and logging, mostly by comparing a result with a hand-computed value. The string table cases
 * parse CSV text into one table per language column and then look keys up, with a recording
 * analytics sink showing which misses were reported. The last test is the only one that needs
 * engine objects: it builds a real scene from temporary text files and steps it from load to first
 * frame, because the text component fills its label only then.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Cheats.h"
#include "foundation/localization/ColorExtensions.h"
#include "foundation/localization/CustomLogger.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizeText.h"
#include "foundation/localization/StringExtensions.h"
#include "foundation/localization/TextureExtensions.h"
#include "foundation/localization/TimeExtensions.h"
#include "foundation/localization/Yielders.h"
#include "support/FakeTextRasterizer.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace foundation
{
namespace
{

TEST(GetTimeFromInt, WritesMinutesAndSecondsWithoutCappingTheMinutes)
{
    // Minutes are never folded into hours: 3725 seconds is 62 * 60 + 5, hence "62:05", and 6000
    // gives a three-digit minute part.
    const std::vector<std::pair<int, const char*>> cases{
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3725, "62:05"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GetTimeFromInt(seconds), text) << seconds;
}

TEST(RemoveChars, DropsEveryNamedCharacter)
{
    EXPECT_EQ(RemoveChars("a\r\nb", '\r', '\n'), "ab");
    EXPECT_EQ(RemoveChars("", 'x'), "");
    EXPECT_EQ(RemoveChars("xaxbx", 'x'), "ab");
}

TEST(Yielders, DurationsWithinAHundredthShareOneWait)
{
    Yielders yielders;
    // Sharing is checked by address, so the reference to the first wait has to stay valid while
    // later calls add others. 0.505 and 0.4951 lie less than 0.01 from 0.5 and reuse it; 0.52 is
    // 0.02 away and gets its own.
    const auto& half = yielders.WaitSeconds(0.5F);
    EXPECT_EQ(&yielders.WaitSeconds(0.505F), &half);
    EXPECT_EQ(&yielders.WaitSeconds(0.4951F), &half);
    EXPECT_NE(&yielders.WaitSeconds(0.52F), &half);
    EXPECT_EQ(yielders.WaitSeconds(0.52F).seconds, 0.52F);
    EXPECT_EQ(&yielders.EndOfFrame(), &yielders.EndOfFrame());
}

TEST(GetGrayscaleColor, RunsFromWhiteToTheLumaGrey)
{
    const glm::vec4 red{1, 0, 0, 0.25F};
    // Amount 0 gives white, not the input colour, and alpha passes through unchanged. At amount 1
    // pure red leaves only its own luma weight, 0.2627, in the channels.
    EXPECT_EQ(GetGrayscaleColor(red, 0), glm::vec4(1, 1, 1, 0.25F));
    const auto grey = GetGrayscaleColor(red, 1);
    EXPECT_FLOAT_EQ(grey.r, 0.2627F);
    EXPECT_FLOAT_EQ(grey.b, 0.2627F);
    // Amounts above 1 act like 1.
    EXPECT_EQ(GetGrayscaleColor(red, 7), grey);
}

engine::Bitmap TwoByThree()
{
    // rows top to bottom: 1 2 / 3 4 / 5 6
    return {2, 3, engine::Bitmap::Format::Alpha, {1, 2, 3, 4, 5, 6}};
}

TEST(Rotate, TurnsByQuarterTurnsAndMirrorsInClockwiseMode)
{
    struct Case
    {
        float angle;
        bool clockwise;
        int width;
        std::vector<std::uint8_t> pixels;
    };
    // Without the clockwise flag, 90 turns the image counterclockwise: the right column 2 4 6
    // becomes the top row. With the flag, each row of that result is also reversed, giving 6 4 2 /
    // 5 3 1, so even angle 0 mirrors the image left to right. -270 must match 90, which covers
    // negative angles.
    const std::vector<Case> cases{
        {0, false, 2, {1, 2, 3, 4, 5, 6}}, {90, false, 3, {2, 4, 6, 1, 3, 5}}, {180, false, 2, {6, 5, 4, 3, 2, 1}},
        {0, true, 2, {2, 1, 4, 3, 6, 5}},  {90, true, 3, {6, 4, 2, 5, 3, 1}},  {-270, true, 3, {6, 4, 2, 5, 3, 1}},
    };
    for (const auto& c : cases)
    {
        auto bitmap = TwoByThree();
        Rotate(bitmap, c.angle, c.clockwise);
        EXPECT_EQ(bitmap.width, c.width) << c.angle << (c.clockwise ? " clockwise" : "");
        EXPECT_EQ(bitmap.pixels, c.pixels) << c.angle << (c.clockwise ? " clockwise" : "");
    }
}

class RecordingAnalytics : public IAnalyticsEvents
{
public:
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& parameters,
                   int defaultParameters) override
    {
        // at() throws when a parameter is absent, so an event sent without Key or Language fails
        // the test instead of being recorded half empty.
        events.push_back(std::string(name) + " " + parameters.at("Key") + " " + parameters.at("Language") + " " +
                         std::to_string(defaultParameters));
    }
    std::vector<std::string> events;
};

TEST(OlderStringTable, ReadsQuotedFieldsWithTheirCommas)
{
    // The header names the tables and the first column holds the keys. The input mixes both line
    // endings, and the line with an empty key must leave no entry behind.
    const auto tables = Localization::ConvertCSV("key,en,de\r\nhello,\"Hi, there\",Hallo\n,skipped\nbye,Bye,\"Tsch,\n");
    EXPECT_EQ(tables.at("en").at("hello"), "Hi, there");
    EXPECT_EQ(tables.at("de").at("hello"), "Hallo");
    EXPECT_EQ(tables.at("en").at("bye"), "Bye");
    EXPECT_EQ(tables.at("de").at("bye"), "Tsch,"); // an open quote takes the rest of its line
    EXPECT_FALSE(tables.at("en").contains(""));
}

TEST(OlderStringTable, AShortLineGivesWhatItHas)
{
    // "only" has no values at all, "half" lacks the last column, and "last" has one value more
    // than the header names, which is ignored. The final line also ends without a line break.
    const auto tables = Localization::ConvertCSV("key,en,de\nonly\nhalf,Half\nlast,Last,Letzte,extra");
    EXPECT_FALSE(tables.at("en").contains("only"));
    EXPECT_EQ(tables.at("en").at("half"), "Half");
    EXPECT_FALSE(tables.at("de").contains("half"));
    EXPECT_EQ(tables.at("de").at("last"), "Letzte");
}

TEST(OlderStringTable, AMissingKeyIsReportedAndFallsBack)
{
    RecordingAnalytics analytics;
    // The table has no such language, so it settles on English and reads the "en" column. The
    // reported events carry the column name, not the language name.
    Localization table("key,en\nhello,Hello\n", "Klingon", analytics);
    EXPECT_EQ(table.CurrentLanguage(), "English");
    EXPECT_EQ(table.GetString("hello", false), "Hello");
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(table.GetString("nope", false), "nope");
    // The flag decides what the caller gets for a missing key, an empty string instead of the key
    // itself. The miss is reported either way, which is why two events are expected.
    EXPECT_EQ(table.GetString("nope", true), "");
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Text_NotLoaded nope en 1", "Text_NotLoaded nope en 1"}));
}

TEST(CustomLogger, ForwardsToTheEngineLogAndNamesTheContext)
{
    support::RecordingLogSink sink;
    engine::Log log(sink);
    CustomLogger logger(log);
    logger.LogWarningFormat("{} cards", 52);
    logger.LogException(std::runtime_error("broken"));
    ASSERT_EQ(sink.lines.size(), 2U);
    EXPECT_EQ(sink.lines[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(sink.lines[0].text, "52 cards");
    EXPECT_EQ(sink.lines[1].level, engine::LogLevel::Error);
    EXPECT_FALSE(CheatManager::CheatsEnabled());
}

TEST(SceneHelpers, LocalizeTextFillsItsTextOnTheFirstFrameAndCheatsNeverShow)
{
    support::TempFolder assets;
    std::filesystem::create_directories(assets / "Texts");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before SetLanguage reads it.
    std::ofstream(assets / "Texts/en.json") << R"({"menu.play": "Play"})";
    support::RecordingLogSink sink;
    engine::Log log(sink);
    engine::Localization texts(log, assets.Path());
    ASSERT_TRUE(texts.SetLanguage("en"));

    support::FakeTextRasterizer rasterizer;
    engine::Fonts fonts(rasterizer, assets.Path());
    // Declared after the fonts and texts that its components refer to, so it is destroyed before
    // them.
    engine::Scenes scenes(log);
    engine::Text* label = nullptr;
    engine::Node* cheats = nullptr;
    // The builder hands out pointers to nodes it creates inside the scene; they are set once Load
    // has run it.
    scenes.RegisterScene("menu", [&](engine::Node& root) {
        auto& node = root.AddChild("label");
        label = &node.AddComponent<engine::Text>(fonts);
        node.AddComponent<LocalizeText>(texts, "menu.play", "> ", "!");
        cheats = &root.AddChild("cheats");
        cheats->AddComponent<CheatContainer>();
    });
    scenes.Load("menu");
    // Loading alone leaves the label empty. The prefix, the translation and the suffix are joined
    // in the first-frame calls.
    EXPECT_EQ(label->Content(), "");
    scenes.RunFirstFrameCalls();
    EXPECT_EQ(label->Content(), "> Play!");
    EXPECT_FALSE(cheats->ActiveSelf());
    scenes.Clear();
}

} // namespace
} // namespace foundation
