#pragma once

#include "engine/services/IFiles.h"

#include <filesystem>

namespace foundation
{

/// Creates the folder of an absolute path when it is missing: the path itself, or with `getDirectoryName`
/// the folder that holds it. Nothing for an empty path or an empty folder part.
inline void CreateDirectoryIfNull(engine::IFiles& files, const std::filesystem::path& path, bool getDirectoryName)
{
    const auto folder = getDirectoryName ? path.parent_path() : path;
    if (!folder.empty() && !files.DirectoryExists(folder))
        files.CreateDirectory(folder);
}

} // namespace foundation
