#pragma once

#include <memory>

namespace game
{

class GameInfo;

/// The record of the game on the table, kept by the game manager; null between games.
class IRunningGame
{
public:
    virtual ~IRunningGame() = default;
    [[nodiscard]] virtual std::shared_ptr<GameInfo> CurrentGame() const = 0;
    /// Forgets the record: play stops and its hint search is disposed.
    virtual void ClearGameInfo() = 0;
};

} // namespace game
