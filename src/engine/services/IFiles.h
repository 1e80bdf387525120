#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine
{

/// The files under the persistent data folder. Relative paths are taken from that folder; an absolute
/// path is used as it stands. Safe to call from worker threads; two calls on one path at once are the
/// callers' business.
class IFiles
{
public:
    virtual ~IFiles() = default;

    [[nodiscard]] virtual std::filesystem::path DataFolder() const = 0;
    /// Whether writes can succeed at all; false when the data folder could not be made writable.
    [[nodiscard]] virtual bool Writable() const = 0;

    /// The whole file, or nothing when it is missing or cannot be read.
    [[nodiscard]] virtual std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path) const = 0;
    /// Replaces the file as a whole: written beside it, synced, then renamed over it, so that after a crash
    /// the file holds either its old or its new content. False on any failure; the old file stays.
    virtual bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;

    [[nodiscard]] virtual bool Exists(const std::filesystem::path& path) const = 0;
    [[nodiscard]] virtual bool DirectoryExists(const std::filesystem::path& path) const = 0;
    /// False when there is no such file. A deletion that fails throws `std::filesystem::filesystem_error`.
    virtual bool Remove(const std::filesystem::path& path) = 0;
    /// Creates the folder and its missing parents; a creation that fails throws `std::filesystem::filesystem_error`.
    virtual void CreateDirectory(const std::filesystem::path& path) = 0;
    /// The full paths of the files (not folders) in a folder, sorted; empty when it does not exist.
    [[nodiscard]] virtual std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const = 0;
};

} // namespace engine
