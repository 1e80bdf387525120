#pragma once

#include "engine/async/Task.h"
#include "foundation/io/PredefinedDeal.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game
{

/// What the backend's level configuration tells the deal supply.
struct LevelConfiguration
{
    std::vector<foundation::PredefinedDeal> predefinedDeals; // dealt once each, in this order, before all others
    std::int32_t rangeStart = 0;                             // random seeds, both ends included
    std::int32_t rangeEnd = 0;
    std::vector<std::int32_t> solvableDealIds; // in the backend's order
    std::int32_t solvableDealInterval = 0;     // every N-th ordinary game is a solvable one
};

/// Where the level configuration comes from: the backend within the time-out, else the reply cached from an
/// earlier run, else the one shipped with the game. The backend's loader implements it.
class ILevelConfigSource
{
public:
    virtual ~ILevelConfigSource() = default;
    /// Nothing when no configuration with data could be had.
    virtual engine::Task<std::optional<LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) = 0;
};

} // namespace game
