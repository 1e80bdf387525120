#pragma once

#include "game/boosters/BoosterType.h"

namespace shell
{

/// Where the gift puts its boosters: the booster stock, added to without raising its booster events.
class IGiftBoosters
{
public:
    virtual ~IGiftBoosters() = default;
    virtual void AddBoostersQuietly(game::BoosterType type, int amount) = 0;
};

} // namespace shell
