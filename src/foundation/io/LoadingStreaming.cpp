/*
 * Joins a path to the streaming folder and awaits the worker-thread read of the result.
 */
#include "foundation/io/LoadingStreaming.h"

#include "foundation/io/LoadingFileAsync.h"

namespace foundation
{

engine::Task<std::optional<std::vector<std::uint8_t>>> LoadingStreaming::LoadFileBytes(std::filesystem::path path)
{
    // Tested before the join, which would turn an empty path into the folder itself.
    if (path.empty())
        co_return std::nullopt;
    co_return co_await LoadingFileAsync(_files, _tasks).LoadFileBytesAsync(_streamingPath / path);
}

engine::Task<std::optional<std::string>> LoadingStreaming::LoadFileString(std::filesystem::path path)
{
    if (path.empty())
        co_return std::nullopt;
    co_return co_await LoadingFileAsync(_files, _tasks).LoadFileStringAsync(_streamingPath / path);
}

} // namespace foundation
