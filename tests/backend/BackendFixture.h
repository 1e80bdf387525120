#pragma once

#include "bridge/services/Facade.h"
#include "support/FakeHttp.h"
#include "support/FakeNativeApi.h"
#include "support/ManualScheduler.h"
#include "support/MemoryFiles.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

#include <mutex>

namespace backend::test
{

/// The in-memory files behind a lock, since the backend reads and writes them on a worker thread; it
/// counts the writes.
class LockedFiles final : public engine::IFiles
{
public:
    [[nodiscard]] std::filesystem::path DataFolder() const override { return _files.DataFolder(); }
    [[nodiscard]] bool Writable() const override { return true; }
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path) const override
    {
        const std::scoped_lock lock(_mutex);
        return _files.Read(path);
    }
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override
    {
        const std::scoped_lock lock(_mutex);
        ++_writes;
        return _files.Write(path, bytes);
    }
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const override
    {
        const std::scoped_lock lock(_mutex);
        return _files.Exists(path);
    }
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const override
    {
        const std::scoped_lock lock(_mutex);
        return _files.DirectoryExists(path);
    }
    bool Remove(const std::filesystem::path& path) override
    {
        const std::scoped_lock lock(_mutex);
        return _files.Remove(path);
    }
    void CreateDirectory(const std::filesystem::path& path) override
    {
        const std::scoped_lock lock(_mutex);
        _files.CreateDirectory(path);
    }
    [[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override
    {
        const std::scoped_lock lock(_mutex);
        return _files.List(folder);
    }

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Bytes(const std::filesystem::path& path) const
    {
        const std::scoped_lock lock(_mutex);
        const auto* bytes = _files.Get(path);
        return bytes ? std::optional(*bytes) : std::nullopt;
    }
    [[nodiscard]] std::string Text(const std::filesystem::path& path) const
    {
        const auto bytes = Bytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
    }
    void Put(const std::filesystem::path& path, std::string_view text)
    {
        const std::scoped_lock lock(_mutex);
        _files.Put(path, {text.begin(), text.end()});
    }
    [[nodiscard]] int Writes() const
    {
        const std::scoped_lock lock(_mutex);
        return _writes;
    }

private:
    mutable std::mutex _mutex;
    support::MemoryFiles _files;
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
        ASSERT_TRUE(loop.RunUntil([&] { return done() && loop.JobsOut() == 0; }));
    }
    void Settle()
    {
        Settle([] { return true; });
    }

    support::RecordingLog log;
    LockedFiles files; // outlives the worker thread, which may still be writing at the end of a test
    support::ManualScheduler loop;
    support::FakeHttp http;
    bridge::Logger logger{log.Console()};
    support::FakeNativeApi* native = nullptr;
    bridge::Facade facade{{logger, log.log, loop, loop, loop, http, [this] {
                               auto api = std::make_unique<support::FakeNativeApi>();
                               native = api.get();
                               return api;
                           }}};
};

} // namespace backend::test
