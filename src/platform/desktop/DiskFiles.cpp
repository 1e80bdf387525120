/*
 * Reads and writes the game's files below one data folder. Paths are joined to that folder by
 * Full, and writes go through WriteFileAtomically, which the constructor also uses to probe the
 * folder. `_writable` keeps the result of that probe for good, while `_failing` follows the latest
 * write and decides whether a change is worth a log line.
 */
#include "platform/desktop/DiskFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::desktop
{

namespace fs = std::filesystem;

namespace
{

// Must be called straight after the failing call, before another one can overwrite `errno`.
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty())
    {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // One call may take only part of the bytes: if 4 of 10 are written, the loop goes on with
        // the remaining 6. A signal before anything was written just repeats the call.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

/// Makes the folder and proves that a file can be written in it.
bool PrepareFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    const std::uint8_t probe[] = {0};
    const auto probePath = folder / ".write-probe";
    // A real write is tried because permissions alone do not reveal a full disk or a read-only
    // mount.
    const bool writable = !error && !WriteFileAtomically(probePath, probe);
    fs::remove(probePath, error);
    return writable;
}

} // namespace

std::error_code WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    // The name is extended, not moved elsewhere, because a rename replaces a file in one step only
    // within a file system. For `a.json` this gives `a.json.new`.
    auto beside = path;
    beside += ".new";
    const int descriptor = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return LastError();
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // an incomplete file. The error is taken before `close` can change it.
    auto failure = WriteAll(descriptor, bytes) && ::fdatasync(descriptor) == 0 ? std::error_code{} : LastError();
    // The descriptor is closed in either case, but an earlier failure remains the one reported.
    if (::close(descriptor) != 0 && !failure)
        failure = LastError();
    if (!failure && ::rename(beside.c_str(), path.c_str()) != 0)
        failure = LastError();
    if (failure)
        ::unlink(beside.c_str());
    return failure;
}

// `_failing` starts as the opposite of `_writable`, so after the warning below a first failed
// write adds no second one.
DiskFiles::DiskFiles(fs::path folder, engine::Log& log)
    : _folder(std::move(folder)), _log(log), _writable(PrepareFolder(_folder)), _failing(!_writable)
{
    if (!_writable)
        _log.Warning("The data folder {} cannot be written: the game plays on and saves once it can.",
                     _folder.string());
}

std::optional<std::vector<std::uint8_t>> DiskFiles::Read(const fs::path& path) const
{
    std::ifstream file(Full(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return bytes;
}

bool DiskFiles::Write(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    const auto failure = WriteFileAtomically(Full(path), bytes);
    // The exchange tests and sets the flag in one step, so of several threads failing together
    // only one logs.
    if (failure && !_failing.exchange(true))
        _log.Warning("{} cannot be saved ({}): the game plays on and saves again once it can.", path.string(),
                     failure.message());
    if (!failure && _failing.exchange(false))
        _log.Info("Saving works again, beginning with {}.", path.string());
    return !failure;
}

bool DiskFiles::Exists(const fs::path& path) const
{
    std::error_code error;
    return fs::is_regular_file(Full(path), error);
}

bool DiskFiles::DirectoryExists(const fs::path& path) const
{
    std::error_code error;
    return fs::is_directory(Full(path), error);
}

bool DiskFiles::Remove(const fs::path& path)
{
    if (!Exists(path))
        return false;
    // The check above makes a missing file, or a folder, a plain false.
    return fs::remove(Full(path)); // a failure throws, as the interface promises
}

void DiskFiles::CreateDirectory(const fs::path& path)
{
    fs::create_directories(Full(path));
}

std::vector<fs::path> DiskFiles::List(const fs::path& folder) const
{
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty list. The paths returned include the data
    // folder, and they are sorted because a directory has no order of its own.
    for (const auto& entry : fs::directory_iterator(Full(folder), error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace platform::desktop
