/*
 * Checks that saved games load, save and validate correctly, using a text file of recorded cases
 * in several record versions. Each case names a seed and moves, so the expected table comes from
 * replaying them and not from the saved bytes. Load and Save wrap the binary reader and writer for
 * single records, and the later tests alter a loaded fresh deal to see what is refused. The last
 * fixture puts the file loader on in-memory files, where a game is saved, loaded, continued and
 * deleted.
 */
#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"
#include "foundation/io/LoadingBinary.h"
#include "game/model/GameInfo.h"
#include "game/save/GameData.h"
#include "game/save/GameDataLoader.h"
#include "game/save/LastGameDataLoader.h"
#include "game/save/PlayingCardData.h"
#include "game/support/DealReplay.h"
#include "game/support/SameTable.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace game
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

/// One line of the saved-game cases: a game of a seed played by moves, and its file in a record version.
struct SavedCase
{
    std::int32_t seed = 0;
    std::string moves;
    int version = 0;
    Bytes file;
};

// Reads two hex digits per byte, so "0aff" gives 10 and 255; a single digit left at the end is
// dropped.
Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Splits each line into seed, moves, version and hex bytes, passing over empty lines and those
// that start with '#'. A file that does not open gives an empty list, not an error, and the count
// checked in the first test reports it.
std::vector<SavedCase> ReadCases()
{
    std::ifstream file(QUORENDIL_TEST_DATA "/saved-games.txt");
    std::vector<SavedCase> cases;
    for (std::string line; std::getline(file, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        // Each search starts 3 characters on, past the whole separator, so an empty moves field is
        // found as two separators in a row.
        const auto bar1 = line.find(" | "), bar2 = line.find(" | ", bar1 + 3), bar3 = line.find(" | ", bar2 + 3);
        cases.push_back({std::stoi(line.substr(0, bar1)), line.substr(bar1 + 3, bar2 - bar1 - 3),
                         std::stoi(line.substr(bar2 + 3, bar3 - bar2 - 3)), FromHex(line.substr(bar3 + 3))});
    }
    return cases;
}

GameData Load(const Bytes& bytes)
{
    foundation::BinaryReader reader(bytes);
    return GameData::Load(reader);
}

Bytes Save(const GameData& data)
{
    // Saving takes a GameInfo and not the loaded record, so a round trip also runs the data
    // through that conversion.
    const GameInfo info(data.gameInfo);
    foundation::BinaryWriter writer;
    GameData::Save(writer, data.table, info);
    return writer.Bytes();
}

using testing::SameTable;

TEST(SavedGameTest, EveryVersionLoadsTheTableThatItsMovesLeave)
{
    const auto cases = ReadCases();
    ASSERT_EQ(cases.size(), 5u);
    for (const auto& savedCase : cases)
    {
        testing::DealReplay replay(savedCase.seed);
        replay.Play(savedCase.moves);
        const auto data = Load(savedCase.file);
        // The replay never sees the file, so an error in reading cannot hide in both tables.
        EXPECT_TRUE(SameTable(data.table, replay.Table())) << savedCase.seed << " v" << savedCase.version;
        EXPECT_EQ(data.gameInfo.seed, savedCase.seed);
        EXPECT_TRUE(data.Validate(52));
    }
}

TEST(SavedGameTest, VersionSixIsWrittenByteForByte)
{
    for (const auto& savedCase : ReadCases())
        if (savedCase.version == 6)
            EXPECT_EQ(Save(Load(savedCase.file)), savedCase.file) << savedCase.seed;
}

TEST(SavedGameTest, OlderVersionsLeaveTheFieldsTheyLackAtTheirDefaults)
{
    std::map<int, GameInfoData> byVersion;
    for (const auto& savedCase : ReadCases())
        if (savedCase.seed == 32)
            byVersion[savedCase.version] = Load(savedCase.file).gameInfo;
    ASSERT_EQ(byVersion.size(), 4u);
    // The expected record starts as version 6 and loses fields step by step: three counters for
    // version 5, the finish flag as well for 4, and the deal as well for 3. Each reset stays in
    // force for the older versions below it.
    auto expected = byVersion[6];
    // Looking up a missing version would insert a default record, so these values also prove that
    // a real version 6 was read.
    EXPECT_EQ(expected.steps, 129);
    EXPECT_EQ(expected.score, 1005);
    expected.movesFromFoundation = expected.deckShuffles = expected.cardsMisclicks = 0;
    EXPECT_EQ(byVersion[5], expected);
    expected.isFinishEventSent = false;
    EXPECT_EQ(byVersion[4], expected);
    expected.deal.clear();
    EXPECT_EQ(byVersion[3], expected);
}

TEST(SavedGameTest, AFreshDealIsTwelveBytesACard)
{
    const auto cases = ReadCases();
    const auto& fresh = cases.front();
    // The first line of the case file has to be a game without moves; the fixture below relies on
    // that too.
    ASSERT_TRUE(fresh.moves.empty());
    const auto data = Load(fresh.file);
    EXPECT_EQ(data.table.stock.size(), 24u);
    EXPECT_TRUE(data.table.waste.empty());
    // The header comes to 48 bytes and the counts below to 60; with twelve-byte card records the
    // file is 48 + 60 + 624 = 732 bytes.
    constexpr std::size_t header = 1 + 1 + 8 * 4 + 1 + 1 + 3 * 4;
    constexpr std::size_t counts = 4 + 4 + 4 + 7 * 4 + 4 + 4 * 4;
    EXPECT_EQ(fresh.file.size(), header + counts + 52 * PlayingCardRecord::Size);
}

class SavedGameValidationTest : public ::testing::Test
{
protected:
    // Reads the case file anew on each call, so a test can spoil its copy without touching the
    // next one.
    GameData Fresh() { return Load(ReadCases().front().file); }
};

TEST_F(SavedGameValidationTest, OnlyAWholeDeckOfASavedSourceCanBeContinued)
{
    auto missing = Fresh();
    missing.table.stock.pop_back();
    auto repeated = Fresh();
    // The count stays at 52, so only a check for repeated cards can refuse this table.
    repeated.table.stock.back() = repeated.table.stock.front();
    auto tutorial = Fresh();
    tutorial.gameInfo.gameSource = GameSource::tutorial;
    auto unknown = Fresh();
    unknown.gameInfo.gameSource = static_cast<GameSource>(9);
    auto dailyWithoutDate = Fresh();
    dailyWithoutDate.gameInfo.gameSource = GameSource::daily;
    // A well-formed date for a day that does not exist.
    dailyWithoutDate.gameInfo.dailyData.date = "2026-02-30";
    for (const auto& data : {missing, repeated, tutorial, unknown, dailyWithoutDate})
        EXPECT_FALSE(data.Validate(52));

    // The same record with a real day passes, which shows that the date alone was the reason for
    // the refusal.
    auto daily = dailyWithoutDate;
    daily.gameInfo.dailyData.date = "2026-02-28";
    EXPECT_TRUE(daily.Validate(52));
    EXPECT_TRUE(Fresh().Validate(52));
}

TEST_F(SavedGameValidationTest, ATableOfOtherThanSevenColumnsAndFourFoundationsDoesNotLoad)
{
    auto bytes = Save(Fresh());
    // Counted back from the end: the four empty foundations take 4 + 16 bytes, and before them
    // stand the column count, seven sizes and the 28 cards of a fresh deal (1 + 2 + ... + 7).
    const auto columnsAt = bytes.size() - (4 + 4 * 4) - (4 + 7 * 4 + 28 * PlayingCardRecord::Size);
    // Confirms that the offset hits the column count before it is changed; a shift in the layout
    // would otherwise spoil some other byte.
    ASSERT_EQ(bytes[columnsAt], 7);
    bytes[columnsAt] = 6;
    EXPECT_THROW(Load(bytes), foundation::BinaryReadError);
    bytes.resize(bytes.size() - 1);
    EXPECT_THROW(Load(bytes), foundation::BinaryReadError);
}

TEST(SavedGameTest, ADailyRecordKeepsItsDayAndTakesItsDealIdFromTheSeed)
{
    GameInfo info(GameMode::Classic, GameSource::daily, 20260305, "");
    // The last field goes in as 0 and comes back as 20260305, so it is filled from the seed and
    // not from this value.
    info.dailyData = {"-1", "2026-03-05", 0};
    foundation::BinaryWriter writer;
    GameInfoData::Save(writer, info);
    foundation::BinaryReader reader(writer.Bytes());
    const auto data = GameInfoData::Load(reader);
    EXPECT_EQ(data.dailyData, (Daily{"-1", "2026-03-05", 20260305}));
    // Loading has to use up exactly what saving wrote, or whatever follows this record would be
    // read from the wrong place.
    EXPECT_EQ(reader.Remaining(), 0u);
}

class LastGameDataLoaderTest : public ::testing::Test
{
protected:
    LastGameDataLoaderTest() { last.Initialize(); }

    // Each member is built from those above it, so this order has to stay.
    support::MemoryFiles files;
    foundation::LoadingBinary binary{files};
    support::RecordingLogSink sink;
    engine::Log log{sink};
    GameDataLoader loader{binary, log};
    LastGameDataLoader last{loader};
};

TEST_F(LastGameDataLoaderTest, SavesLoadsAndDeletesTheFileInTheGamesFolder)
{
    EXPECT_FALSE(last.ExistsGame());
    EXPECT_FALSE(last.LoadGame());
    testing::DealReplay replay(7);
    replay.Play("S3");
    GameInfo info(GameMode::Classic, GameSource::winning, 7, "");
    // The step count is set on the GameInfo by hand; the replay supplies only the table.
    info.AddStep(3);
    last.SaveGame(replay.Table(), info);
    EXPECT_TRUE(files.files.contains("Games/last_game.dat"));
    const auto loaded = last.LoadGame();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameTable(loaded->table, replay.Table()));
    EXPECT_EQ(loaded->gameInfo.steps, 3);
    EXPECT_EQ(loaded->gameInfo.gameSource, GameSource::winning);
    last.DeleteGame();
    EXPECT_FALSE(last.ExistsGame());
}

TEST_F(LastGameDataLoaderTest, AFileThatDoesNotReadOrFailsItsCheckIsDeletedOnContinue)
{
    auto bytes = ReadCases().front().file;
    files.files["Games/last_game.dat"] = bytes;
    // A sound game can be continued and its file stays in place.
    EXPECT_TRUE(last.LoadContinuableGame());
    EXPECT_TRUE(last.ExistsGame());

    // Half a file breaks off in the middle of the record: loading gives nothing, and asking to
    // continue removes the file.
    bytes.resize(bytes.size() / 2);
    files.files["Games/last_game.dat"] = bytes;
    EXPECT_FALSE(last.LoadGame());
    EXPECT_FALSE(last.LoadContinuableGame());
    EXPECT_FALSE(last.ExistsGame());

    auto data = Load(ReadCases().front().file);
    data.table.stock.pop_back(); // 51 cards
    const GameInfo info(data.gameInfo);
    last.SaveGame(data.table, info);
    // A table of 51 cards still reads without error; only the check made on continuing turns it
    // down.
    EXPECT_TRUE(last.LoadGame());
    EXPECT_FALSE(last.LoadContinuableGame());
    EXPECT_FALSE(last.ExistsGame());
}

} // namespace
} // namespace game
