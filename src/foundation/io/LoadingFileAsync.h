#pragma once

#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "foundation/io/LoadingFile.h"

namespace foundation
{

/// The whole-file reads of `LoadingFile`, run on a worker thread and completed on the main thread.
/// Nothing at once for an empty path; a read failure fails the task.
class LoadingFileAsync
{
public:
    LoadingFileAsync(const engine::IFiles& files, engine::Tasks& tasks) : _files(files), _tasks(tasks) {}

    engine::Task<std::optional<std::vector<std::uint8_t>>> LoadFileBytesAsync(std::filesystem::path path);
    engine::Task<std::optional<std::string>> LoadFileStringAsync(std::filesystem::path path);

private:
    const engine::IFiles& _files;
    engine::Tasks& _tasks;
};

} // namespace foundation
