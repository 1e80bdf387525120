#pragma once

#include "engine/core/Log.h"
#include "engine/services/IFiles.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine
{

/// The data folder's files with their writing taken off the caller's thread, so that a save costs the frame no
/// disk time. `Write` and `Remove` queue the change and return at once; a thread of this object's own carries
/// the changes out one at a time, in the order given, each through the platform's whole-file write. A queued
/// change that has not begun is dropped when a newer one of the same path comes, and the newer one joins the
/// back of the queue: the disk gets every path's latest content, and whatever was queued before a change lands
/// before it. Reads and existence checks answer as if every queued change were done.
///
/// The changes of one path come from one thread (the game's main thread); reads may come from any.
class WriteBehindFiles final : public IFiles
{
public:
    /// `disk`: where the changes go; it must take calls from this object's thread. `log`: for removals that fail.
    WriteBehindFiles(IFiles& disk, Log& log);
    /// Carries out whatever is still queued.
    ~WriteBehindFiles() override;
    WriteBehindFiles(const WriteBehindFiles&) = delete;
    WriteBehindFiles& operator=(const WriteBehindFiles&) = delete;

    [[nodiscard]] std::filesystem::path DataFolder() const override { return _disk.DataFolder(); }
    [[nodiscard]] bool Writable() const override { return _disk.Writable(); }
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path) const override;
    /// Queues the content and answers true; a write that then fails is the platform's to report, and the old
    /// file stays whole.
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const override;
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const override;
    /// Queues the removal and answers whether there was a file to remove. A removal that then fails is logged
    /// as a warning, as the game's flows do with one that fails at once.
    bool Remove(const std::filesystem::path& path) override;
    void CreateDirectory(const std::filesystem::path& path) override { _disk.CreateDirectory(path); }
    /// The files on the disk once the queue is carried out (it waits for that).
    [[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;

    /// Waits until every queued change is on the disk.
    void Flush() const;
    /// Whether a change is queued or being carried out.
    [[nodiscard]] bool Pending() const;

private:
    /// A path's new content, or its removal when there is none.
    struct Change
    {
        std::filesystem::path path;
        std::optional<std::vector<std::uint8_t>> bytes;
    };

    void Queue(Change change);
    /// The latest change of the path that is not on the disk yet; the caller holds the lock.
    [[nodiscard]] const Change* Latest(const std::filesystem::path& path) const;
    void Work();
    void CarryOut(const Change& change);

    IFiles& _disk;
    Log& _log;
    mutable std::mutex _mutex;
    mutable std::condition_variable _queued;
    mutable std::condition_variable _drained;
    std::deque<Change> _queue;
    std::optional<Change> _current; // taken off the queue and being carried out
    bool _stopping = false;
    std::thread _thread; // last: it starts with everything above in place
};

} // namespace engine
