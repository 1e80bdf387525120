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

/// Paths and whole-file reads under the persistent data folder.
class LoadingLocal
{
public:
    explicit LoadingLocal(engine::IFiles& files) : _files(files), _localPath(files.DataFolder()) {}

    /// The persistent data folder, as the platform gave it when this object was made.
    [[nodiscard]] const std::filesystem::path& LocalPath() const { return _localPath; }
    /// The path under the data folder; an absolute path stays as it is.
    [[nodiscard]] std::filesystem::path CombineToLocalPath(const std::filesystem::path& path) const
    {
        return _localPath / path;
    }

    /// The whole file; nothing for an empty path or a missing file.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> LoadFileBytes(const std::filesystem::path& path) const;
    /// The whole file as UTF-8 text without its byte-order mark; nothing for an empty path or a missing file.
    [[nodiscard]] std::optional<std::string> LoadFileString(const std::filesystem::path& path) const;

    /// The same reads on a worker thread, completed on the main thread.
    engine::Task<std::optional<std::vector<std::uint8_t>>> LoadFileBytesAsync(engine::Tasks& tasks,
                                                                              std::filesystem::path path) const;
    engine::Task<std::optional<std::string>> LoadFileStringAsync(engine::Tasks& tasks,
                                                                 std::filesystem::path path) const;

private:
    engine::IFiles& _files;
    std::filesystem::path _localPath;
};

} // namespace foundation
