#pragma once

#include "game/search/PriorityStep.h"
#include "game/search/SearchGraph.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace game
{

using SuitHeights = std::array<std::uint8_t, 4>;

/// Ranks the moves of a position by the first good event each leads to, walking only through positions
/// that an exploration expanded: an unexpanded position has no moves to follow.
class MoveRanking
{
public:
    /// The value of the good event of move `bridge` out of `node`: 9 wins, 7 turns up a card, 6 raises a
    /// foundation above the game's best height, 3 plays a free card; 0 for none of these.
    static int CheckBridgeToGoodGroup(const SearchGraph& graph, const StoredBridge& bridge,
                                      const SuitHeights& maxSuits);

    /// (depth, priority, group) of one move of the current position; depth −1 when nothing is known of it.
    static PriorityStepData SearchNormalStep(SearchGraph& graph, const StoredBridge& bridge,
                                             const SuitHeights& maxSuits);

    /// Every move of `node` that leads somewhere known, in move order; gives up when `abandoned` answers true.
    static std::vector<PriorityStep> RankMoves(SearchGraph& graph, NodeId node, const SuitHeights& maxSuits,
                                               const std::function<bool()>& abandoned);

private:
    template <typename OnNewMove>
    static std::optional<PriorityStepData> Walk(SearchGraph& graph, NodeId from, OnNewMove onNewMove);
};

} // namespace game
