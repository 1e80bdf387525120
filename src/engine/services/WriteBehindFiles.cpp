/*
 * Puts a queue and one worker thread in front of another file store. Changes enter through
 * `Queue`; `Work` moves each from the front into `_current` and carries it out without holding the
 * lock. Lookups try the queue, then `_current`, then the disk. One mutex guards these two and
 * `_stopping`; `_queued` wakes the worker, and `_drained` wakes those waiting for the queue to run
 * dry.
 */
#include "engine/services/WriteBehindFiles.h"

#include <algorithm>

namespace engine
{

WriteBehindFiles::WriteBehindFiles(IFiles& disk, Log& log) : _disk(disk), _log(log), _thread([this] { Work(); }) {}

WriteBehindFiles::~WriteBehindFiles()
{
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        _stopping = true;
    }
    _queued.notify_all();
    _thread.join(); // the thread empties the queue before it stops
}

std::optional<std::vector<std::uint8_t>> WriteBehindFiles::Read(const std::filesystem::path& path) const
{
    {
        const std::scoped_lock lock(_mutex);
        if (const auto* change = Latest(path))
            return change->bytes;
    }
    // Nothing of this path is queued, and only this thread could queue one: the disk has its latest content.
    return _disk.Read(path);
}

bool WriteBehindFiles::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    Queue({path, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
    return true;
}

bool WriteBehindFiles::Exists(const std::filesystem::path& path) const
{
    {
        const std::scoped_lock lock(_mutex);
        if (const auto* change = Latest(path))
            return change->bytes.has_value();
    }
    return _disk.Exists(path);
}

bool WriteBehindFiles::DirectoryExists(const std::filesystem::path& path) const
{
    return _disk.DirectoryExists(path);
}

bool WriteBehindFiles::Remove(const std::filesystem::path& path)
{
    const bool existed = Exists(path);
    if (existed)
        Queue({path, std::nullopt});
    return existed;
}

std::vector<std::filesystem::path> WriteBehindFiles::List(const std::filesystem::path& folder) const
{
    // The listing comes from the disk alone, so queued changes must land first.
    Flush();
    return _disk.List(folder);
}

void WriteBehindFiles::Flush() const
{
    std::unique_lock lock(_mutex);
    _drained.wait(lock, [this] { return _queue.empty() && !_current; });
}

bool WriteBehindFiles::Pending() const
{
    const std::scoped_lock lock(_mutex);
    return !_queue.empty() || _current;
}

void WriteBehindFiles::Queue(Change change)
{
    {
        const std::scoped_lock lock(_mutex);
        // Only waiting changes are dropped, never `_current`: with A1 and B1 waiting, a new A2
        // leaves B1, A2.
        std::erase_if(_queue, [&change](const Change& queued) { return queued.path == change.path; });
        _queue.push_back(std::move(change));
    }
    _queued.notify_one();
}

const WriteBehindFiles::Change* WriteBehindFiles::Latest(const std::filesystem::path& path) const
{
    // The queue goes first because a queued change is newer than the one being carried out. The
    // pointer returned holds only while the lock is held.
    const auto queued = std::ranges::find(_queue, path, &Change::path);
    if (queued != _queue.end())
        return &*queued;
    return _current && _current->path == path ? &*_current : nullptr;
}

void WriteBehindFiles::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _queued.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // An empty queue here means stopping; while changes remain, the loop goes on even when
        // stopping.
        if (_queue.empty())
            return;
        // Moved under the same lock as the pop, so a reader finds the change in one place or the
        // other until the disk has been dealt with.
        _current = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        CarryOut(*_current); // the other threads only read it meanwhile
        lock.lock();
        _current.reset();
        if (_queue.empty())
            _drained.notify_all();
    }
}

void WriteBehindFiles::CarryOut(const Change& change)
{
    if (change.bytes)
    {
        _disk.Write(change.path, *change.bytes);
        return;
    }
    // An exception leaving the thread's function would end the process.
    try
    {
        _disk.Remove(change.path);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        _log.Warning("{} cannot be removed: {}", change.path.string(), error.what());
    }
}

} // namespace engine
