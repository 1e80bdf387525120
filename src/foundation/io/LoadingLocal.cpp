/*
 * Resolves a path against the data folder and passes it on to `LoadingFile`, or to
 * `LoadingFileAsync` for the task versions.
 */
#include "foundation/io/LoadingLocal.h"

#include "foundation/io/LoadingFile.h"
#include "foundation/io/LoadingFileAsync.h"

namespace foundation
{

std::optional<std::vector<std::uint8_t>> LoadingLocal::LoadFileBytes(const std::filesystem::path& path) const
{
    // Must come before the join: the data folder joined with an empty path is no longer empty, so
    // the check inside `LoadingFile` would miss it.
    if (path.empty())
        return std::nullopt;
    return LoadingFile(_files).LoadFileBytes(CombineToLocalPath(path));
}

std::optional<std::string> LoadingLocal::LoadFileString(const std::filesystem::path& path) const
{
    if (path.empty())
        return std::nullopt;
    return LoadingFile(_files).LoadFileString(CombineToLocalPath(path));
}

engine::Task<std::optional<std::vector<std::uint8_t>>> LoadingLocal::LoadFileBytesAsync(
    engine::Tasks& tasks, std::filesystem::path path) const
{
    if (path.empty())
        co_return std::nullopt;
    // The temporary loader lives until the awaited task finishes, which its coroutine needs
    // because it reads the loader's members.
    co_return co_await LoadingFileAsync(_files, tasks).LoadFileBytesAsync(CombineToLocalPath(path));
}

engine::Task<std::optional<std::string>> LoadingLocal::LoadFileStringAsync(engine::Tasks& tasks,
                                                                           std::filesystem::path path) const
{
    if (path.empty())
        co_return std::nullopt;
    co_return co_await LoadingFileAsync(_files, tasks).LoadFileStringAsync(CombineToLocalPath(path));
}

} // namespace foundation
