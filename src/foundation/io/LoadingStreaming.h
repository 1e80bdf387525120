#pragma once

#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/services/IFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace foundation
{

/// Whole files of the folder that ships beside the game (its streaming assets), read on a worker thread.
class LoadingStreaming
{
public:
    LoadingStreaming(const engine::IFiles& files, engine::Tasks& tasks, std::filesystem::path streamingPath)
        : _files(files), _tasks(tasks), _streamingPath(std::move(streamingPath))
    {
    }

    [[nodiscard]] const std::filesystem::path& StreamingPath() const { return _streamingPath; }

    /// Nothing for an empty path or a missing file.
    engine::Task<std::optional<std::vector<std::uint8_t>>> LoadFileBytes(std::filesystem::path path);
    engine::Task<std::optional<std::string>> LoadFileString(std::filesystem::path path);

private:
    const engine::IFiles& _files;
    engine::Tasks& _tasks;
    std::filesystem::path _streamingPath;
};

} // namespace foundation
