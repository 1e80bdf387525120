/*
 * Gives the backend tests a disk in memory and a facade with a fake native side, both driven by
 * hand. A request goes through the facade to HandAnsweredHttp, where it waits until the test
 * answers it. File work that follows runs as jobs on a worker thread, so a test calls Settle
 * before it looks at the files. LockedFiles is shared by both threads and guards its state with
 * one mutex.
 */
#pragma once

#include "bridge/services/Facade.h"
#include "engine/services/IFiles.h"
#include "support/FakeNativeApi.h"
#include "support/HandAnsweredHttp.h"
#include "support/ManualScheduler.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>

namespace backend::test
{

/// Files in memory behind a lock, since the backend reads and writes them on a worker thread. A write
/// replaces a file whole and needs its folder, as on the disk; the writes are counted.
class LockedFiles final : public engine::IFiles
{
public:
    [[nodiscard]] std::filesystem::path DataFolder() const override { return "/data"; }
    [[nodiscard]] bool Writable() const override { return true; }
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path) const override
    {
        // Bytes takes the lock. Taking it here too would lock a mutex that is not recursive twice
        // on one thread.
        return Bytes(path);
    }
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override
    {
        const std::scoped_lock lock(_mutex);
        // Refused writes count as well.
        ++_writes;
        // A bare name such as "Dailies.json" has an empty parent and needs no folder, but
        // "v1/level-config.cache" is refused until "v1" has been created.
        if (!path.parent_path().empty() && !_folders.contains(path.parent_path()))
            return false;
        _files[path].assign(bytes.begin(), bytes.end());
        return true;
    }
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const override
    {
        const std::scoped_lock lock(_mutex);
        return _files.contains(path);
    }
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const override
    {
        const std::scoped_lock lock(_mutex);
        return _folders.contains(path);
    }
    bool Remove(const std::filesystem::path& path) override
    {
        const std::scoped_lock lock(_mutex);
        return _files.erase(path) > 0;
    }
    void CreateDirectory(const std::filesystem::path& path) override
    {
        const std::scoped_lock lock(_mutex);
        // For "Network/Requests" this adds that folder and then "Network", whose empty parent ends
        // the loop.
        for (auto folder = path; !folder.empty(); folder = folder.parent_path())
            _folders.insert(folder);
    }
    [[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override
    {
        const std::scoped_lock lock(_mutex);
        std::vector<std::filesystem::path> paths;
        // Gives the files directly in the folder, not those deeper down, in the map's path order.
        for (const auto& [path, bytes] : _files)
            if (path.parent_path() == folder)
                paths.push_back(path);
        return paths;
    }

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Bytes(const std::filesystem::path& path) const
    {
        const std::scoped_lock lock(_mutex);
        const auto found = _files.find(path);
        // Hands out a copy, which stays valid when the worker replaces or removes the file after
        // the lock is gone.
        return found == _files.end() ? std::nullopt : std::optional(found->second);
    }
    [[nodiscard]] std::string Text(const std::filesystem::path& path) const
    {
        // The marker tells a missing file from an empty one.
        const auto bytes = Bytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }
    // Seeds a file for a test: needs no folder and is not counted as a write.
    void Put(const std::filesystem::path& path, std::string_view text)
    {
        const std::scoped_lock lock(_mutex);
        _files[path].assign(text.begin(), text.end());
    }
    [[nodiscard]] int Writes() const
    {
        const std::scoped_lock lock(_mutex);
        return _writes;
    }

private:
    // Mutable, because the const readers must lock too.
    mutable std::mutex _mutex;
    std::map<std::filesystem::path, std::vector<std::uint8_t>> _files;
    std::set<std::filesystem::path> _folders;
    int _writes = 0;
};

/// A facade whose plug-in answers the backend's address at once, over hand-answered HTTP.
class BackendFixture : public ::testing::Test
{
protected:
    BackendFixture()
    {
        facade.App().Launch({});
        native->autoReplies["Network.GetBaseDomain"] = R"({"baseDomain":"example.test"})";
        native->autoReplies["Network.GetCommonHeaders"] = R"({"commonHeaders":{"X-Key":"k"}})";
    }

    /// Runs frames until the worker is idle and `done` holds.
    template <typename Predicate>
    void Settle(Predicate done)
    {
        // Checking the jobs as well makes sure that writes begun by a callback are finished. A
        // failed ASSERT leaves just this function, and the test goes on after the call.
        ASSERT_TRUE(loop.RunUntil([&] { return done() && loop.JobsOut() == 0; }));
    }
    void Settle()
    {
        Settle([] { return true; });
    }

    support::RecordingLog log;
    LockedFiles files; // outlives the worker thread, which may still be writing at the end of a test
    support::ManualScheduler loop;
    support::HandAnsweredHttp http;
    bridge::Logger logger{log.Console()};
    // Must stand before the facade: initialised after it, the null would overwrite a pointer that
    // the factory had set while the facade was being built.
    support::FakeNativeApi* native = nullptr;
    bridge::Facade facade{{logger, log.log, loop, loop, loop, http, [this] {
                               auto api = std::make_unique<support::FakeNativeApi>();
                               native = api.get();
                               return api;
                           }}};
};

} // namespace backend::test
