/*
 * Checks saving to a real temporary folder, including the cases where the disk refuses. New
 * content first goes to a file beside the target with ".new" added, so blocking that name with a
 * folder makes a write fail without touching the saved file. The recorded log shows that failures
 * are reported once and not for every write.
 */
#include "platform/desktop/DiskFiles.h"

#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform::desktop
{
namespace
{

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

class DiskFilesTest : public testing::Test
{
protected:
    // The log is built on the sink, so the sink has to be declared before it.
    support::TempFolder folder;
    support::RecordingLogSink sink;
    engine::Log log{sink};
};

TEST_F(DiskFilesTest, WritesWholeFilesAndLeavesNothingBeside)
{
    DiskFiles files(folder / "data", log);
    files.CreateDirectory("Games/Calendar");
    EXPECT_TRUE(files.Write("Games/Calendar/2026-3.dat", Bytes("long old content")));
    // The second content is shorter, so any tail left over from the first would show in the read.
    // The listing then proves that no ".new" file stays behind.
    EXPECT_TRUE(files.Write("Games/Calendar/2026-3.dat", Bytes("new")));
    EXPECT_EQ(files.Read("Games/Calendar/2026-3.dat"), Bytes("new"));
    EXPECT_EQ(files.List("Games/Calendar"), std::vector{folder / "data/Games/Calendar/2026-3.dat"});
    EXPECT_TRUE(files.Exists("Games/Calendar/2026-3.dat"));
    EXPECT_TRUE(files.DirectoryExists("Games"));
    // Exists answers for files alone; a folder needs DirectoryExists.
    EXPECT_FALSE(files.Exists("Games"));
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(DiskFilesTest, MissingFilesAnswerFalseOrNothing)
{
    DiskFiles files(folder.Path(), log);
    EXPECT_FALSE(files.Read("none"));
    EXPECT_FALSE(files.Remove("none"));
    EXPECT_TRUE(files.List("no-folder").empty());
    EXPECT_FALSE(files.Write("no-folder/file", Bytes("x"))); // the folder is not made on the way
    files.Write("file", Bytes("x"));
    EXPECT_TRUE(files.Remove("file"));
    EXPECT_FALSE(files.Exists("file"));
}

TEST_F(DiskFilesTest, AFailedWriteKeepsTheOldFile)
{
    DiskFiles files(folder.Path(), log);
    files.Write("file", Bytes("old"));
    std::filesystem::create_directory(folder / "file.new/"); // the place beside is taken
    // A folder with something in it cannot be removed or replaced as easily as an empty one, so
    // the block holds.
    std::filesystem::create_directory(folder / "file.new/blocker");
    EXPECT_FALSE(files.Write("file", Bytes("new")));
    EXPECT_EQ(files.Read("file"), Bytes("old"));
}

TEST_F(DiskFilesTest, AFolderThatCannotBeWrittenIsReportedOnceAndPlaysWithoutSaving)
{
    // A plain file takes the place of the parent folder, so nothing can be created below it.
    std::ofstream(folder / "taken") << "a file where the folder should be";
    DiskFiles files(folder / "taken/quorendil", log);
    EXPECT_FALSE(files.Writable());
    EXPECT_FALSE(files.Write("file", Bytes("x")));
    EXPECT_FALSE(files.Write("file", Bytes("x")));
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1);
}

// A full disk fails one write after another; the log gets one warning for the run of failures and one line
// when saving works again, and the file saved after that holds the latest content.
TEST_F(DiskFilesTest, ARunOfFailedWritesIsOneWarningAndSavingResumes)
{
    DiskFiles files(folder.Path(), log);
    std::filesystem::create_directories(folder / "file.new/blocker");
    for (int move = 0; move < 5; ++move)
        EXPECT_FALSE(files.Write("file", Bytes("move")));
    std::filesystem::remove_all(folder / "file.new");
    EXPECT_TRUE(files.Write("file", Bytes("latest")));
    // A second success in a row must not add another line, which the Info count of 1 below checks.
    EXPECT_TRUE(files.Write("file", Bytes("latest")));
    EXPECT_EQ(files.Read("file"), Bytes("latest"));
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(sink.Count(engine::LogLevel::Info), 1);
}

TEST_F(DiskFilesTest, AFolderUnwritableAtTheStartSavesOnceItCan)
{
    std::ofstream(folder / "taken") << "a file where the folder should be";
    DiskFiles files(folder / "taken", log);
    // The failed start and this failed write together account for the single warning expected at
    // the end.
    EXPECT_FALSE(files.Write("file", Bytes("x")));
    std::filesystem::remove(folder / "taken");
    std::filesystem::create_directory(folder / "taken");
    // The same object is used, so being unwritable at construction must not be remembered for
    // good.
    EXPECT_TRUE(files.Write("file", Bytes("x")));
    EXPECT_EQ(files.Read("file"), Bytes("x"));
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1);
}

} // namespace
} // namespace platform::desktop
