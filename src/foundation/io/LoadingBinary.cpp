/*
 * Moves whole files between the platform's file service and callbacks that encode or decode them.
 * The record overloads wrap `Save` or `Load` in a lambda and go through the callback overloads, so
 * both share one error path. Exceptions derived from `std::exception` that a callback throws
 * become a false answer, while the folder and removal helpers come in a plain form and a logging
 * one.
 */
#include "foundation/io/LoadingBinary.h"

#include <exception>

namespace foundation
{

bool LoadingBinary::SaveBinary(const std::filesystem::path& path, const std::function<void(BinaryWriter&)>& saver)
{
    BinaryWriter writer;
    try
    {
        saver(writer);
    }
    catch (const std::exception&)
    {
        return false; // nothing was written, so the old file is untouched
    }
    return _files.Write(path, writer.Bytes());
}

bool LoadingBinary::SaveBinary(const std::filesystem::path& path, const IBinarySave& data)
{
    return SaveBinary(path, [&data](BinaryWriter& writer) { data.Save(writer); });
}

bool LoadingBinary::LoadBinary(const std::filesystem::path& path, const std::function<void(BinaryReader&)>& loader)
{
    if (!_files.Exists(path))
        return false;
    // Holds the content for the whole call: the reader only borrows it, so a loader must not keep
    // the reader.
    const auto bytes = _files.Read(path);
    if (!bytes)
        return false;
    BinaryReader reader(*bytes);
    try
    {
        loader(reader);
    }
    catch (const std::exception&)
    {
        return false;
    }
    // True means the loader returned normally; bytes it left unread do not change the answer.
    return true;
}

bool LoadingBinary::LoadBinary(const std::filesystem::path& path, IBinaryLoad& data)
{
    return LoadBinary(path, [&data](BinaryReader& reader) { data.Load(reader); });
}

bool LoadingBinary::SaveEmpty(const std::filesystem::path& path)
{
    return _files.Write(path, {});
}

void LoadingBinary::CreateDirectory(const std::filesystem::path& path)
{
    if (!_files.DirectoryExists(path))
        _files.CreateDirectory(path);
}

bool LoadingBinary::RemoveLogged(const std::filesystem::path& path, engine::Log& log)
{
    try
    {
        return Remove(path);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        log.Warning("{} cannot be removed: {}", path.string(), error.what());
        return false;
    }
}

void LoadingBinary::CreateDirectoryLogged(const std::filesystem::path& path, engine::Log& log)
{
    try
    {
        CreateDirectory(path);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        log.Warning("The folder {} cannot be made: {}", path.string(), error.what());
    }
}

std::vector<std::string> LoadingBinary::GetFileSaves(const std::filesystem::path& directory) const
{
    std::vector<std::string> saves;
    for (const auto& file : _files.List(directory))
        saves.push_back(file.string());
    return saves;
}

} // namespace foundation
