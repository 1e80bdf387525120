#pragma once

#include "engine/core/Log.h"
#include "engine/services/IFiles.h"
#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"
#include "foundation/io/IBinaryLoad.h"
#include "foundation/io/IBinarySave.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace foundation
{

/// The game's binary files under the persistent data folder, each written and read whole. Paths are
/// relative to that folder. Saving and loading never throw: they answer false. A save builds the new
/// content in memory and hands it to the platform, which writes beside the file, syncs and renames, so a
/// failure at any point leaves the old file whole. Stateless; safe on worker threads for distinct paths.
class LoadingBinary
{
public:
    explicit LoadingBinary(engine::IFiles& files) : _files(files) {}

    bool SaveBinary(const std::filesystem::path& path, const std::function<void(BinaryWriter&)>& saver);
    bool SaveBinary(const std::filesystem::path& path, const IBinarySave& data);
    /// False at once for a missing file, without calling the loader. A loader that reads past the end
    /// makes the answer false; what it did before stays done.
    bool LoadBinary(const std::filesystem::path& path, const std::function<void(BinaryReader&)>& loader);
    bool LoadBinary(const std::filesystem::path& path, IBinaryLoad& data);
    /// Replaces the file by one of no bytes.
    bool SaveEmpty(const std::filesystem::path& path);

    [[nodiscard]] bool Exists(const std::filesystem::path& path) const { return _files.Exists(path); }
    [[nodiscard]] bool DirectoryExists(const std::filesystem::path& path) const { return _files.DirectoryExists(path); }
    /// False for a missing file. A deletion that fails throws `std::filesystem::filesystem_error`: the
    /// caller logs it and goes on.
    bool Remove(const std::filesystem::path& path) { return _files.Remove(path); }
    /// Creates the folder with its missing parents. A creation that fails throws
    /// `std::filesystem::filesystem_error`: the caller logs it and goes on.
    void CreateDirectory(const std::filesystem::path& path);
    /// For the game's flows, which a failed removal or folder must not cut short: the failure is logged as
    /// a warning and the flow goes on. `RemoveLogged` answers whether a file was removed.
    bool RemoveLogged(const std::filesystem::path& path, engine::Log& log);
    void CreateDirectoryLogged(const std::filesystem::path& path, engine::Log& log);
    /// The full paths of the files in the folder.
    [[nodiscard]] std::vector<std::string> GetFileSaves(const std::filesystem::path& directory) const;

private:
    engine::IFiles& _files;
};

} // namespace foundation
