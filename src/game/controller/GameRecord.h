#pragma once

#include "engine/core/Event.h"
#include "game/controller/IRunningGame.h"

#include <memory>
#include <vector>

namespace game
{

/// Holds the record of the game on the table, and the subscriptions that follow it, which end with it.
class GameRecord final : public IRunningGame
{
public:
    [[nodiscard]] std::shared_ptr<GameInfo> CurrentGame() const override { return _gameInfo; }
    /// Makes `gameInfo` the running record in place of the last one.
    void SetCurrentGame(std::shared_ptr<GameInfo> gameInfo, std::vector<engine::Subscription> followers);
    /// Play stops, the hint search is disposed and the followers end; nothing without a record.
    void ClearGameInfo() override;

private:
    std::shared_ptr<GameInfo> _gameInfo;
    std::vector<engine::Subscription> _followers;
};

} // namespace game
