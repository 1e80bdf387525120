/*
 * Takes a file-backed collection through a save, a reload and a save that fails, on a temporary
 * folder of the real disk. A fresh object is built for each look at the file, so what it holds was
 * read from the disk and not kept in memory.
 */
#include "foundation/collections/HashQueue.h"
#include "foundation/io/FileBinaryCollection.h"
#include "platform/desktop/DiskFiles.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace foundation
{
namespace
{

using Played = FileBinaryCollectionInt<HashQueue<std::int32_t>>;

/// The played-deal files on the real disk, written beside and renamed.
TEST(DiskFileValues, RoundTripOnDiskAndAFailedSaveKeepsTheOldFile)
{
    support::TempFolder folder;
    support::RecordingLogSink sink;
    engine::Log log(sink);
    platform::desktop::DiskFiles files(folder.Path(), log);
    LoadingBinary binary(files);
    {
        // The inner block ends this object before the file is opened again below.
        Played played(binary, log, "played-random-deals");
        for (const int seed : {11, 7, 11, 3})
            played.Value().Enqueue(seed);
        played.Save();
    }
    std::ifstream stored(folder / "FileValues/played-random-deals", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    // The count 3 comes first, then 11, 7 and 3 as four bytes each; the second 11 was dropped by
    // the queue.
    EXPECT_EQ(bytes, (std::vector<char>{3, 0, 0, 0, 11, 0, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0}));

    Played again(binary, log, "played-random-deals");
    EXPECT_EQ(again.Value().ToArray(), (std::vector<std::int32_t>{11, 7, 3}));

    again.Value().Enqueue(99);
    EXPECT_FALSE(binary.SaveBinary(again.Key(), [&](BinaryWriter& writer) {
        again.Save(writer);
        // The throw comes after all four items were written, so even complete new content must not
        // replace the file when the saver fails.
        throw std::runtime_error("the disk filled up half-way");
    }));
    Played unchanged(binary, log, "played-random-deals");
    // The object in memory holds four items by now; three here means the old file is still in
    // place.
    EXPECT_EQ(unchanged.Value().Count(), 3);
}

} // namespace
} // namespace foundation
