#pragma once

#include "engine/core/Event.h"
#include "game/boosters/BoosterType.h"

#include <cstdint>

namespace game
{

/// What the game's record, its statistics and its analytics need of the booster stock; the booster manager
/// implements it.
class IBoosterUsage
{
public:
    virtual ~IBoosterUsage() = default;
    /// Raised once for every booster the player uses.
    [[nodiscard]] virtual engine::Event<BoosterType>& OnBoosterUsed() = 0;
    /// The stored count of the booster; -1 while boosters are unlimited.
    [[nodiscard]] virtual std::int32_t StoredCount(BoosterType type) = 0;
};

} // namespace game
