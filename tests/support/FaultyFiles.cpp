/*
 * Stores files and folders in memory and makes one chosen operation fail, so callers can be tested
 * against a fault at each step. Operations first pass through Fails, which counts them, while Put
 * and Get bypass the count for preparing and inspecting content.
 */
#include "support/FaultyFiles.h"

#include <system_error>

namespace support
{

FaultyFiles::FaultyFiles()
{
    // Lets files be written directly into the data folder without creating it.
    _folders.insert(DataFolder());
}

std::filesystem::path FaultyFiles::Full(const std::filesystem::path& path) const
{
    // Normalising makes "a/../b" and "b" one key. An absolute path replaces the data folder, so
    // results of List can be passed back in.
    return (DataFolder() / path).lexically_normal();
}

bool FaultyFiles::Fails() const
{
    // Only the operation whose number equals _failAt fails: with 3, two succeed, the third fails
    // and the fourth works again. Callers must ask exactly once per operation.
    return ++_operations == _failAt;
}

std::optional<FaultyFiles::Bytes> FaultyFiles::Read(const std::filesystem::path& path) const
{
    if (Fails())
        return std::nullopt;
    const auto* bytes = Get(path);
    return bytes ? std::optional<Bytes>(*bytes) : std::nullopt;
}

bool FaultyFiles::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    // Fails stands first so that the operation is counted even when the folder is missing. A
    // refused write leaves the old content in place.
    if (Fails() || !_folders.contains(Full(path).parent_path()))
        return false;
    _files[Full(path)] = Bytes(bytes.begin(), bytes.end());
    return true;
}

bool FaultyFiles::Exists(const std::filesystem::path& path) const
{
    // A failure here looks the same as a missing file.
    return !Fails() && _files.contains(Full(path));
}

bool FaultyFiles::DirectoryExists(const std::filesystem::path& path) const
{
    return !Fails() && _folders.contains(Full(path));
}

bool FaultyFiles::Remove(const std::filesystem::path& path)
{
    // A fault throws, whereas false only means that there was no such file.
    if (Fails())
        throw std::filesystem::filesystem_error("remove", Full(path), std::make_error_code(std::errc::io_error));
    return _files.erase(Full(path)) > 0;
}

void FaultyFiles::CreateDirectory(const std::filesystem::path& path)
{
    if (Fails())
        throw std::filesystem::filesystem_error("mkdir", Full(path), std::make_error_code(std::errc::io_error));
    // Adds each ancestor below the root too, as Write looks only at the direct parent.
    for (auto folder = Full(path); folder != folder.root_path(); folder = folder.parent_path())
        _folders.insert(folder);
}

std::vector<std::filesystem::path> FaultyFiles::List(const std::filesystem::path& folder) const
{
    std::vector<std::filesystem::path> found;
    // A failed listing is empty, like that of an empty folder.
    if (Fails())
        return found;
    for (const auto& [path, bytes] : _files)
        if (path.parent_path() == Full(folder))
            found.push_back(path);
    return found;
}

void FaultyFiles::Put(const std::filesystem::path& path, Bytes bytes)
{
    for (auto folder = Full(path).parent_path(); folder != folder.root_path(); folder = folder.parent_path())
        _folders.insert(folder);
    _files[Full(path)] = std::move(bytes);
}

const FaultyFiles::Bytes* FaultyFiles::Get(const std::filesystem::path& path) const
{
    const auto found = _files.find(Full(path));
    // The pointer refers to the stored bytes, so it is valid only until that file is removed, and
    // a later write shows through it.
    return found == _files.end() ? nullptr : &found->second;
}

} // namespace support
