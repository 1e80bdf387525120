#pragma once

#include "game/search/Node.h"

#include <cstdint>

namespace game
{

/// How one move of the current position ranks: the level of its first known good event (0 for the move
/// itself), that event's value, and its group: 2 leads to a good event, 1 only to unexplored positions.
struct PriorityStepData
{
    std::int32_t depth = -1;
    std::int32_t priority = 0;
    std::int32_t priorityGroup = 0;

    friend bool operator==(const PriorityStepData&, const PriorityStepData&) = default;
};

/// A ranked move with the two table measures that break ties: how deep in the stock its card lies, and
/// the kind of pile that holds it (stock or waste 3, column 2, foundation 1).
struct PriorityStep
{
    Bridge step;
    PriorityStepData data;
    std::int32_t secondDepth = 0;
    std::int32_t currentGroup = 0;
};

} // namespace game
