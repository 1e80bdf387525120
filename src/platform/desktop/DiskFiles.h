#pragma once

#include "engine/core/Log.h"
#include "engine/services/IFiles.h"

namespace platform::desktop
{

/// The data folder on the local disk. Every write goes to a file beside its place, is synced and then renamed
/// over it. A folder that cannot be written is reported once; the game then plays on without saving.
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
    bool _writable;
};

/// Writes a whole file beside its place, syncs it and renames it over the old one. False on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace platform::desktop
