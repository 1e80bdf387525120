#pragma once

#include "engine/core/Event.h"
#include "game/controller/IRunningGame.h"

#include <memory>
#include <vector>

namespace game
{

/// Holds the record of the game on the table and the subscriptions that follow it.
class GameRecord final : public IRunningGame
{
public:
    [[nodiscard]] std::shared_ptr<GameInfo> CurrentGame() const override { return _gameInfo; }
    /// Makes `gameInfo` the running record in place of the last one, whose followers end here. `followers`
    /// carry the record's changes to the table; `boosterCount` counts the boosters used on it.
    void SetCurrentGame(std::shared_ptr<GameInfo> gameInfo, std::vector<engine::Subscription> followers,
                        engine::Subscription boosterCount);
    /// Play stops, the hint search is disposed and the record counts no more boosters; nothing without a
    /// record. Its other followers stay until the next record, so that the win bonus, added after this, still
    /// reaches the top bar.
    void ClearGameInfo() override;

private:
    std::shared_ptr<GameInfo> _gameInfo;
    std::vector<engine::Subscription> _followers;
    engine::Subscription _boosterCount;
};

} // namespace game
