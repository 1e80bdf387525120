#pragma once

#include "game/boosters/BoosterManager.h"
#include "shell/gift/IGiftBoosters.h"

namespace shell
{

/// The gift's boosters go into the player's booster stock, silently: the gift's own window shows them.
class StockGiftBoosters final : public IGiftBoosters
{
public:
    explicit StockGiftBoosters(game::BoosterManager& stock) : _stock(stock) {}

    void AddBoostersQuietly(game::BoosterType type, int amount) override
    {
        _stock.SilentIncrementBoosterCount(type, amount);
    }

private:
    game::BoosterManager& _stock;
};

} // namespace shell
