#pragma once

#include "engine/core/Log.h"
#include "engine/services/IFiles.h"

#include <atomic>
#include <system_error>

namespace platform::desktop
{

/// The data folder on the local disk. Every write goes to a file beside its place, is synced and then renamed
/// over it. Writing is tried every time, even in a folder found unwritable at the start, so that a disk that
/// was full saves again once there is room. The first failure after a success (or the start) is logged as a
/// warning, and the first success after failures as news, so a full disk leaves two lines, not one a move.
class DiskFiles final : public engine::IFiles
{
public:
    DiskFiles(std::filesystem::path folder, engine::Log& log);

    [[nodiscard]] std::filesystem::path DataFolder() const override { return _folder; }
    [[nodiscard]] bool Writable() const override { return _writable; }
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path) const override;
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const override;
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const override;
    bool Remove(const std::filesystem::path& path) override;
    void CreateDirectory(const std::filesystem::path& path) override;
    [[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;

private:
    [[nodiscard]] std::filesystem::path Full(const std::filesystem::path& path) const { return _folder / path; }

    std::filesystem::path _folder;
    engine::Log& _log; // the console's sink, which takes lines from any thread: the history writes on a worker
    bool _writable;
    std::atomic<bool> _failing;
};

/// Writes a whole file beside its place, syncs it and renames it over the old one. The reason of a failure,
/// after which the old file is untouched and nothing is left beside it.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace platform::desktop
