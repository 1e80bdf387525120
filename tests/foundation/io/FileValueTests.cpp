/*
 * Tests loading and saving of small binary files, first through LoadingBinary and then through the
 * collections built on it. The in-memory file system can make a chosen operation fail, which shows
 * what is left behind when a save breaks off. Two rules run through the tests: a damaged or
 * missing file loads as the default value, and a failed save leaves the previous file untouched.
 * Content is compared byte by byte, because existing saves must stay readable.
 */
#include "foundation/collections/HashQueue.h"
#include "foundation/collections/HashSetAdd.h"
#include "foundation/collections/ListAdd.h"
#include "foundation/io/FileBinaryCollection.h"
#include "foundation/io/FileExtensions.h"
#include "foundation/io/LoadingBinary.h"
#include "foundation/io/LoadingLocal.h"
#include "support/FaultyFiles.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace foundation
{
namespace
{

using Bytes = std::vector<std::uint8_t>;
using support::FaultyFiles;

class FileValues : public ::testing::Test
{
protected:
    FaultyFiles files;
    support::RecordingLogSink sink;
    engine::Log logger{sink};
    LoadingBinary binary{files};
};

TEST_F(FileValues, LoadingAMissingFileAnswersFalseWithoutCallingTheLoader)
{
    bool called = false;
    EXPECT_FALSE(binary.LoadBinary("nothing.dat", [&](BinaryReader&) { called = true; }));
    // The false answer alone would not show this: a loader run on an empty reader could still
    // overwrite the caller's values.
    EXPECT_FALSE(called);
}

TEST_F(FileValues, SavingAnswersFalseAndKeepsTheOldFileWhenTheSaverFails)
{
    files.Put("a.dat", {1, 2, 3});
    EXPECT_FALSE(binary.SaveBinary("a.dat", [](BinaryWriter& writer) {
        // Four bytes are handed over before the throw, so the old 1, 2, 3 survives only if the
        // writer's output is held back until the saver returns.
        writer.Write(std::int32_t{9});
        throw std::runtime_error("half-way");
    }));
    EXPECT_EQ(*files.Get("a.dat"), (Bytes{1, 2, 3}));
    // The saver itself succeeds here; the missing folder makes the save fail, and the answer is
    // false again rather than an exception.
    EXPECT_FALSE(binary.SaveBinary("no-folder/a.dat", [](BinaryWriter& writer) { writer.Write(true); }));
}

TEST_F(FileValues, ALoaderReadingPastTheEndAnswersFalse)
{
    files.Put("short.dat", {1, 0});
    // The file has two bytes and the loader asks for four. The reader's error is caught inside
    // LoadBinary and becomes false.
    EXPECT_FALSE(binary.LoadBinary("short.dat", [](BinaryReader& reader) { reader.ReadInt32(); }));
    EXPECT_TRUE(binary.SaveEmpty("short.dat"));
    EXPECT_TRUE(files.Get("short.dat")->empty());
}

TEST_F(FileValues, RemoveAnswersFalseForAMissingFileAndLetsAFailedDeletionThrough)
{
    files.Put("x.dat", {1});
    EXPECT_FALSE(binary.Remove("y.dat"));
    // The failure is armed for the next file operation only, so it has to be set again before each
    // call that should fail.
    files.FailOperation(1);
    EXPECT_THROW(binary.Remove("x.dat"), std::filesystem::filesystem_error);
    files.FailOperation(1);
    EXPECT_FALSE(binary.RemoveLogged("x.dat", logger)); // the game's flows log it and go on
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1);
    // Both failed deletions left the file in place, and this one, with no failure armed, removes
    // it.
    EXPECT_TRUE(binary.Remove("x.dat"));
    EXPECT_FALSE(binary.Exists("x.dat"));
}

TEST_F(FileValues, ListsTheFilesOfAFolderAndCreatesFolders)
{
    binary.CreateDirectory("Games/Calendar");
    EXPECT_TRUE(binary.DirectoryExists("Games"));
    files.Put("Games/Calendar/2026-3.dat", {});
    files.Put("Games/last_game.dat", {});
    // Only files directly in the folder are listed, with their full path; the one in the Calendar
    // folder below is left out.
    EXPECT_EQ(binary.GetFileSaves("Games"), std::vector<std::string>{"/data/Games/last_game.dat"});

    // The last name in the path is a file's, so only the folders above it are created. Making a
    // folder of that name would block the later save.
    CreateDirectoryIfNull(files, "/data/Network/Requests/levels_history.stats", true);
    EXPECT_TRUE(files.DirectoryExists("Network/Requests"));
    EXPECT_FALSE(files.DirectoryExists("Network/Requests/levels_history.stats"));
}

TEST_F(FileValues, LocalPathsLieUnderTheDataFolder)
{
    LoadingLocal local(files);
    EXPECT_EQ(local.CombineToLocalPath("Network/x.cache"), "/data/Network/x.cache");
    // An absolute path is kept as it is and not put under the data folder.
    EXPECT_EQ(local.CombineToLocalPath("/etc/elsewhere"), "/etc/elsewhere");
    files.Put("t.txt", {0xEF, 0xBB, 0xBF, 'h', 'i'});
    // The three bytes in front are the UTF-8 byte order mark. They are dropped, as a parser given
    // the text could stumble over them.
    EXPECT_EQ(local.LoadFileString("t.txt"), "hi");
    EXPECT_EQ(local.LoadFileString(""), std::nullopt);
    EXPECT_EQ(local.LoadFileBytes("missing"), std::nullopt);
}

TEST_F(FileValues, ACollectionWritesItsCountThenItsItemsOldestFirst)
{
    FileBinaryCollectionInt<HashQueue<std::int32_t>> played(binary, logger, "played-random-deals");
    played.Value().Enqueue(7);
    played.Value().Enqueue(-1);
    played.Value().Enqueue(7);
    played.Save();
    // The second 7 is a duplicate, so the count is 2. It is followed by 7 and then -1, whose four
    // bytes are all 0xFF.
    EXPECT_EQ(*files.Get("FileValues/played-random-deals"), (Bytes{2, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    FileBinaryCollectionInt<HashQueue<std::int32_t>> again(binary, logger, "played-random-deals");
    EXPECT_EQ(again.Value().ToArray(), (std::vector<std::int32_t>{7, -1}));
}

TEST_F(FileValues, APredefinedDealIsItsTextThenItsId)
{
    FileBinaryCollectionPredefinedDeal<ListAdd<PredefinedDeal>> deals(binary, logger, "saved-predefined-deals");
    deals.Value().Add({"", 258});
    deals.Value().Add({"1h", 1});
    deals.Save();
    // After the count 2, the first deal is a text length of 0 and the id 258 = 1 * 256 + 2,
    // written as 2, 1, 0, 0. The second is the length 2, the characters 1 and h, and the id 1.
    EXPECT_EQ(*files.Get("FileValues/saved-predefined-deals"),
              (Bytes{2, 0, 0, 0, 0, 2, 1, 0, 0, 2, '1', 'h', 1, 0, 0, 0}));
    FileBinaryCollectionPredefinedDeal<ListAdd<PredefinedDeal>> again(binary, logger, "saved-predefined-deals");
    EXPECT_EQ(again.Value(), deals.Value());
}

TEST_F(FileValues, DamagedFilesLoadAsTheDefaultAndDuplicatesAreDropped)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        std::vector<std::int32_t> expected;
    };
    // A count the file cannot satisfy discards everything, even the items that could be read: the
    // first case gives an empty set, not 5 and 7. A duplicate is no damage, so its neighbours are
    // kept.
    const std::vector<Case> cases{
        {"count 3 with two items", {3, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}, {}},
        {"a duplicate", {3, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}, {5, 7}},
        {"a negative count", {0xFE, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0}, {}},
        {"a count claiming two thousand million items", {0xFF, 0xFF, 0xFF, 0x7F, 5, 0, 0, 0}, {}},
        {"a cut count", {3, 0}, {}},
    };
    for (const auto& c : cases)
    {
        // The file has to be there before the collection is built, or there would be nothing for
        // it to load.
        files.Put("FileValues/played-winning-deals", c.bytes);
        FileBinaryCollectionInt<HashSetAdd<std::int32_t>> played(binary, logger, "played-winning-deals");
        EXPECT_EQ(played.Value(), HashSetAdd<std::int32_t>(c.expected.begin(), c.expected.end())) << c.what;
    }
}

TEST_F(FileValues, ConstructionMakesTheFolderButNoFileUnlessAutoSaving)
{
    FileBinaryCollectionInt<ListAdd<std::int32_t>> quiet(binary, logger, "quiet");
    EXPECT_TRUE(files.DirectoryExists("FileValues"));
    // Building the value creates its folder only; a file appears with the first save.
    EXPECT_FALSE(quiet.Exists());
    // With auto-saving on and no file present, the default list with 4 in it is written during
    // construction, as the count 1 and then the item.
    FileBinaryCollectionInt<ListAdd<std::int32_t>> saving(binary, logger, "saving", ListAdd<std::int32_t>{4}, true);
    EXPECT_EQ(*files.Get("FileValues/saving"), (Bytes{1, 0, 0, 0, 4, 0, 0, 0}));
}

TEST_F(FileValues, AFolderThatCannotBeMadeIsLoggedAndTheValueStillWorks)
{
    files.FailOperation(2); // the folder test passes, its creation fails
    FileBinaryCollectionInt<ListAdd<std::int32_t>> value(binary, logger, "played");
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1);
    // The value lives in memory, so it can be used although it has nowhere to be saved.
    value.Value().Add(3);
    EXPECT_EQ(value.Value().size(), 1U);
}

// Whatever single file operation fails, at whatever point of a load-change-save round, the file on the
// disk is afterwards whole: the old content, or exactly what the value held when it saved.
TEST_F(FileValues, AFailureOfAnyOneFileOperationLeavesTheOldOrTheNewFileWhole)
{
    using Played = FileBinaryCollectionInt<HashQueue<std::int32_t>>;
    const Bytes old{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    // One load-change-save round over the same old file. It returns the bytes of what the value
    // held at its save, so the caller can compare them with the disk.
    auto round = [&](int failAt) {
        files.Put("FileValues/played", old);
        // The old file is put in place before the failure is armed, so the fault falls in the
        // round and not in its set-up. Zero means a round without a fault.
        if (failAt > 0)
            files.FailOperation(failAt);
        Played played(binary, logger, "played");
        played.Value().Enqueue(3);
        played.Save();
        // The expected bytes are taken from the object and not written out, because they depend on
        // what failed. After a failed load the value holds only 3 and not 1, 2 and 3.
        BinaryWriter saved;
        played.Save(saved);
        return saved.Bytes();
    };
    const int start = files.Operations();
    // A faultless round counts the file operations, so the loop below reaches each of them without
    // a fixed number that would go stale.
    round(0);
    const int operations = files.Operations() - start;
    ASSERT_GT(operations, 2);
    for (int n = 1; n <= operations; ++n)
    {
        const auto saved = round(n);
        const auto& onDisk = *files.Get("FileValues/played");
        // Anything else on the disk would be a torn file, such as a new count followed by missing
        // items.
        EXPECT_TRUE(onDisk == old || onDisk == saved) << "operation " << n;
        Played reloaded(binary, logger, "played");
        // The first byte is the low byte of the count, which is enough here because a round holds
        // three items at most. Reloading proves that the file can be read and not only that its
        // bytes match.
        EXPECT_EQ(reloaded.Value().Count(), onDisk == old ? 2 : static_cast<int>(saved[0])) << "operation " << n;
    }
}

} // namespace
} // namespace foundation
