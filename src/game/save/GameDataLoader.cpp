/*
 * Maps file names to paths in the games folder and passes the reading and writing to the file
 * layer.
 */
#include "game/save/GameDataLoader.h"

namespace game
{

std::filesystem::path GameDataLoader::PathOf(std::string_view fileName)
{
    // Every public method comes through here, so even a query or a deletion creates the folder
    // when it is absent.
    const std::filesystem::path folder(GAMES_FOLDER);
    if (!_files.DirectoryExists(folder))
        _files.CreateDirectoryLogged(folder, _log);
    return folder / fileName;
}

bool GameDataLoader::SaveGameDataToPath(std::string_view fileName,
                                        const std::function<void(foundation::BinaryWriter&)>& saver)
{
    return _files.SaveBinary(PathOf(fileName), saver);
}

std::optional<GameData> GameDataLoader::LoadGameDataByPath(std::string_view fileName)
{
    // Filled only when `GameData::Load` returns normally; the result of `LoadBinary` still decides
    // whether it is handed out.
    std::optional<GameData> data;
    if (!_files.LoadBinary(PathOf(fileName),
                           [&data](foundation::BinaryReader& reader) { data = GameData::Load(reader); }))
        return std::nullopt;
    return data;
}

bool GameDataLoader::ExistsGameData(std::string_view fileName)
{
    return _files.Exists(PathOf(fileName));
}

void GameDataLoader::DeleteGameData(std::string_view fileName)
{
    _files.RemoveLogged(PathOf(fileName), _log);
}

} // namespace game
