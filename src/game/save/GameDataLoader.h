#pragma once

#include "foundation/io/LoadingBinary.h"
#include "game/save/GameData.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine
{
class Log;
}

namespace game
{

/// Saved games in the folder "Games" of the data folder, each file written and read whole. Nothing here
/// throws: a failed write or read is logged by the file layer and answered with false or nothing.
class GameDataLoader
{
public:
    static constexpr std::string_view GAMES_FOLDER = "Games";

    GameDataLoader(foundation::LoadingBinary& files, engine::Log& log) : _files(files), _log(log) {}

    bool SaveGameDataToPath(std::string_view fileName, const std::function<void(foundation::BinaryWriter&)>& saver);
    /// Nothing for a missing file or one that does not read whole.
    std::optional<GameData> LoadGameDataByPath(std::string_view fileName);
    bool ExistsGameData(std::string_view fileName);
    void DeleteGameData(std::string_view fileName);

private:
    std::filesystem::path PathOf(std::string_view fileName);

    foundation::LoadingBinary& _files;
    engine::Log& _log;
};

} // namespace game
