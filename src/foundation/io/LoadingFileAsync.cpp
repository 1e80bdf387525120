/*
 * Wraps the blocking reads of `LoadingFile` in coroutines that hand the work to a worker.
 */
#include "foundation/io/LoadingFileAsync.h"

namespace foundation
{

engine::Task<std::optional<std::vector<std::uint8_t>>> LoadingFileAsync::LoadFileBytesAsync(std::filesystem::path path)
{
    if (path.empty())
        co_return std::nullopt;
    const LoadingFile file(_files);
    // The lambda copies `file` and `path`, but `file` only refers to `_files`, which must outlive
    // the read.
    co_return co_await _tasks.RunOnWorker([file, path] { return file.LoadFileBytes(path); });
}

engine::Task<std::optional<std::string>> LoadingFileAsync::LoadFileStringAsync(std::filesystem::path path)
{
    if (path.empty())
        co_return std::nullopt;
    const LoadingFile file(_files);
    co_return co_await _tasks.RunOnWorker([file, path] { return file.LoadFileString(path); });
}

} // namespace foundation
