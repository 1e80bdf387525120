#pragma once

#include "engine/services/IFiles.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace support
{

/// The file service in memory, with the platform's promises: a write replaces a file whole or not at all,
/// and needs its folder to exist. `FailOperation(n)` makes the n-th operation from now (1-based) fail the
/// way the platform fails: a false answer, no content, or a `filesystem_error` for a removal or folder.
class FaultyFiles : public engine::IFiles
{
public:
    using Bytes = std::vector<std::uint8_t>;

    FaultyFiles();

    [[nodiscard]] std::filesystem::path DataFolder() const override { return "/data"; }
    [[nodiscard]] bool Writable() const override { return true; }
    [[nodiscard]] std::optional<Bytes> Read(const std::filesystem::path& path) const override;
    bool Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] bool Exists(const std::filesystem::path& path) const override;
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const override;
    bool Remove(const std::filesystem::path& path) override;
    void CreateDirectory(const std::filesystem::path& path) override;
    [[nodiscard]] std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;

    void FailOperation(int n) { _failAt = _operations + n; }
    [[nodiscard]] int Operations() const { return _operations; }

    /// Direct access for tests, outside the operation count.
    void Put(const std::filesystem::path& path, Bytes bytes);
    [[nodiscard]] const Bytes* Get(const std::filesystem::path& path) const;
    [[nodiscard]] std::size_t FileCount() const { return _files.size(); }

private:
    [[nodiscard]] std::filesystem::path Full(const std::filesystem::path& path) const;
    [[nodiscard]] bool Fails() const; // counts the operation

    std::map<std::filesystem::path, Bytes> _files;
    std::set<std::filesystem::path> _folders;
    mutable int _operations = 0;
    int _failAt = 0;
};

} // namespace support
