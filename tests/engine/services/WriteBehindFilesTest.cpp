/*
 * Tests a file layer that queues changes and lets a background thread carry them to a slower disk.
 * SlowDisk stands in for that disk: it notes a change as it arrives, then holds it until the test
 * opens the gate. The tests therefore follow one pattern: queue a first change, wait until it is
 * held, queue more, look at what the caller sees, open the gate, and compare the order in which
 * changes arrived.
 */
#include "engine/services/WriteBehindFiles.h"

#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace engine
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text)
{
    return {text.begin(), text.end()};
}

/// A disk as slow as the test wants: every change waits until the gate opens, and the changes are listed in
/// the order they reached it.
class SlowDisk final : public IFiles
{
public:
    [[nodiscard]] std::filesystem::path DataFolder() const override { return _memory.DataFolder(); }
    [[nodiscard]] bool Writable() const override { return true; }
    [[nodiscard]] std::optional<Bytes> Read(const std::filesystem::path& path) const override
    {
        return _memory.Read(path);
    }
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override
    {
        Pass(path.string() + "=" + std::string(bytes.begin(), bytes.end()));
        return _memory.Write(path, bytes);
    }
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const override { return _memory.Exists(path); }
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const override
    {
        return _memory.DirectoryExists(path);
    }
    bool Remove(const std::filesystem::path& path) override
    {
        Pass("-" + path.string());
        // The removal is noted before it fails, so a failed one still appears in Changes, while
        // the file stays in memory.
        if (failRemovals)
            throw std::filesystem::filesystem_error("no access", path,
                                                    std::make_error_code(std::errc::permission_denied));
        return _memory.Remove(path);
    }
    void CreateDirectory(const std::filesystem::path& path) override { _memory.CreateDirectory(path); }
    [[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override
    {
        return _memory.List(folder);
    }

    void Open()
    {
        const std::scoped_lock lock(_mutex);
        // The gate never closes again, so later changes pass straight through.
        _open = true;
        _opened.notify_all();
    }
    /// Waits until the first change is held at the gate.
    void WaitForArrival()
    {
        std::unique_lock lock(_mutex);
        _opened.wait(lock, [this] { return _arrived; });
    }
    [[nodiscard]] std::vector<std::string> Changes() const
    {
        const std::scoped_lock lock(_mutex);
        return _changes;
    }

    // Remove reads this on the writer's thread without the lock, so set it before queueing
    // anything.
    bool failRemovals = false;

private:
    void Pass(std::string change)
    {
        // The wait gives up the mutex, which lets the test call Changes or Open while a change is
        // held here.
        std::unique_lock lock(_mutex);
        _changes.push_back(std::move(change));
        _arrived = true;
        // One condition variable serves both the test's wait for an arrival and the writer's wait
        // for the gate, so both sides notify all and check their own flag.
        _opened.notify_all();
        _opened.wait(lock, [this] { return _open; });
    }

    support::MemoryFiles _memory;
    mutable std::mutex _mutex;
    std::condition_variable _opened;
    std::vector<std::string> _changes;
    bool _open = false;
    bool _arrived = false;
};

class WriteBehindFilesTest : public ::testing::Test
{
protected:
    SlowDisk disk;
    support::RecordingLogSink sink;
    // Built from the sink, so it must be declared after it.
    Log log{sink};
};

TEST_F(WriteBehindFilesTest, ChangesReturnAtOnceAndReachTheDiskInOrderWithOnlyEachPathsLatestContent)
{
    WriteBehindFiles files(disk, log);
    files.Write("game", Text("step 1"));
    // Without this wait step 1 might still be in the queue when step 2 comes, and would be
    // replaced instead of written.
    disk.WaitForArrival(); // the disk is stuck on the first write, as a busy one is
    files.Write("game", Text("step 2"));
    files.Write("history", Text("won"));
    files.Write("game", Text("step 3")); // replaces step 2, which never began, behind the history
    files.Remove("old");                 // not there: nothing to queue

    EXPECT_TRUE(files.Pending());
    // Reads answer from the queue first: the disk has not stored even step 1 yet.
    EXPECT_EQ(files.Read("game"), Text("step 3"));
    EXPECT_EQ(files.Read("history"), Text("won"));
    EXPECT_TRUE(files.Exists("history"));
    EXPECT_TRUE(disk.Changes() == std::vector<std::string>{"game=step 1"});

    disk.Open();
    files.Flush();
    EXPECT_FALSE(files.Pending());
    EXPECT_EQ(disk.Changes(), (std::vector<std::string>{"game=step 1", "history=won", "game=step 3"}));
    EXPECT_EQ(disk.Read("game"), Text("step 3"));
}

TEST_F(WriteBehindFilesTest, ARemovalIsSeenAtOnceAndIsNotOvertakenByTheWriteBeforeIt)
{
    WriteBehindFiles files(disk, log);
    files.Write("result", Text("record"));
    disk.WaitForArrival();
    files.Write("game", Text("last step"));
    // To the caller the file exists, so the removal succeeds, although the disk has never seen it.
    EXPECT_TRUE(files.Remove("game")); // the won deal goes; its last save, not yet begun, with it
    EXPECT_FALSE(files.Exists("game"));
    EXPECT_FALSE(files.Read("game"));
    EXPECT_FALSE(files.Remove("game"));
    files.Write("game", Text("next deal"));
    EXPECT_TRUE(files.Exists("game"));

    disk.Open();
    files.Flush();
    // Neither the last step nor a removal of the game shows up, since the newer write took their
    // place.
    EXPECT_EQ(disk.Changes(), (std::vector<std::string>{"result=record", "game=next deal"}));
    // This time the file is on the disk, so the removal has to travel there and is complete after
    // the flush.
    EXPECT_TRUE(files.Remove("game"));
    files.Flush();
    EXPECT_FALSE(disk.Exists("game"));
    EXPECT_EQ(files.List(""), std::vector<std::filesystem::path>{"/memory/result"});
}

TEST_F(WriteBehindFilesTest, WhatIsStillQueuedAtTheEndIsWrittenAndAFailedRemovalIsAWarning)
{
    disk.failRemovals = true;
    {
        WriteBehindFiles files(disk, log);
        files.Write("a", Text("1"));
        disk.WaitForArrival();
        files.Write("b", Text("2"));
        // The write of a has already begun and cannot be cancelled, so its removal queues behind
        // b.
        files.Remove("a");
        // The gate must open before the scope ends: the destructor writes out what is queued and
        // would otherwise wait forever.
        disk.Open();
    }
    EXPECT_EQ(disk.Changes(), (std::vector<std::string>{"a=1", "b=2", "-a"}));
    EXPECT_EQ(disk.Read("b"), Text("2"));
    // Stops the test here on a wrong count, because the next lines index the first entry.
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].level, LogLevel::Warning);
    EXPECT_NE(sink.lines[0].text.find("a cannot be removed"), std::string::npos) << sink.lines[0].text;
}

} // namespace
} // namespace engine
