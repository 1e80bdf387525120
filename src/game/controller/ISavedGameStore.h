#pragma once

namespace game
{

class GameInfo;
struct TableSnapshot;

/// The saved game of the player, kept by the saved-game loader.
class ISavedGameStore
{
public:
    virtual ~ISavedGameStore() = default;
    /// Writes the table and the record in place of the saved game.
    virtual void SaveGame(const TableSnapshot& table, const GameInfo& gameInfo) = 0;
    virtual void DeleteGame() = 0;
};

} // namespace game
