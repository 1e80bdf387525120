#pragma once

#include "game/controller/ISavedGameStore.h"
#include "game/save/GameData.h"

#include <optional>
#include <string>

namespace game
{

class GameDataLoader;

/// The player's saved game, "Games/last_game.dat": one random, winning or predefined deal in progress,
/// written after every step and read when the menu continues it.
class LastGameDataLoader final : public ISavedGameStore
{
public:
    static constexpr std::string_view FILE_NAME = "last_game.dat";

    explicit LastGameDataLoader(GameDataLoader& loader) : _loader(loader) {}

    /// The container's initialise hook: names the file.
    void Initialize() { _fileName = FILE_NAME; }

    /// Writes the live table and record in place of the saved game; a failed write keeps the old file.
    void SaveGame(const TableSnapshot& table, const GameInfo& gameInfo) override;
    /// Nothing for a missing file or a read error.
    std::optional<GameData> LoadGame();
    /// The saved game when it can be continued; a file that does not read or fails its check is deleted, so
    /// that the player starts a new deal instead.
    std::optional<GameData> LoadContinuableGame();
    bool ExistsGame();
    void DeleteGame() override;

private:
    GameDataLoader& _loader;
    std::string _fileName;
};

} // namespace game
