/*
 * Scores a move by the nearest good event it leads to, or failing that by the nearest position not
 * yet expanded. Each move is first judged by itself, then by up to two breadth-first walks from
 * its target over the stored moves. The walks mark visited nodes in the graph itself, so two of
 * them must not run on one graph at once.
 */
#include "game/search/MoveRanking.h"

#include <deque>

namespace game
{

namespace
{
constexpr std::int32_t goodGroup = 2;
constexpr std::int32_t unexploredGroup = 1;
} // namespace

// The first test that matches decides, so a move that both wins and turns up a card gives 9, not
// 7.
int MoveRanking::CheckBridgeToGoodGroup(const SearchGraph& graph, const StoredBridge& bridge,
                                        const SuitHeights& maxSuits)
{
    const auto& target = graph.Store()[bridge.target].position;
    if (target.IsWon())
        return 9;
    if ((bridge.flags & turnsUpFlag) != 0)
        return 7;
    for (std::size_t suit = 0; suit < maxSuits.size(); ++suit)
        if (target.suits[suit] > maxSuits[suit])
            return 6;
    return (bridge.flags & fromFreeFlag) != 0 ? 3 : 0;
}

PriorityStepData MoveRanking::SearchNormalStep(SearchGraph& graph, const StoredBridge& bridge,
                                               const SuitHeights& maxSuits)
{
    if (const auto good = CheckBridgeToGoodGroup(graph, bridge, maxSuits); good > 0)
        return {0, good, goodGroup};
    // Good events get a full walk of their own before unexplored positions count, so an unexplored
    // position at level 1 does not hide a good event at level 3. The walk takes the first event in
    // move order, not the best of its level.
    const auto toGood = Walk(graph, bridge.target, [&](const StoredBridge& move, std::int32_t level) {
        const auto good = CheckBridgeToGoodGroup(graph, move, maxSuits);
        return good > 0 ? std::optional<PriorityStepData>({level, good, goodGroup}) : std::nullopt;
    });
    if (toGood)
        return *toGood;
    const auto toUnexplored = Walk(graph, bridge.target, [&](const StoredBridge& move, std::int32_t level) {
        return graph.Store()[move.target].expanded ? std::nullopt
                                                   : std::optional<PriorityStepData>({level, 1, unexploredGroup});
    });
    return toUnexplored.value_or(PriorityStepData{});
}

std::vector<PriorityStep> MoveRanking::RankMoves(SearchGraph& graph, NodeId node, const SuitHeights& maxSuits,
                                                 const std::function<bool()>& abandoned)
{
    std::vector<PriorityStep> steps;
    for (const auto& bridge : graph.GetBridges(node))
    {
        // Asked before each move, since a single move can cost two full walks.
        if (abandoned())
            break;
        const auto data = SearchNormalStep(graph, bridge, maxSuits);
        if (data.depth != -1)
            steps.push_back({{bridge.target, bridge.moveCard, (bridge.flags & goodBridgeFlag) != 0}, data});
    }
    return steps;
}

/// Breadth first from `from` through expanded positions, handing each move to a new content to `onNewMove`
/// with the level of the position it leaves (`from` is level 1), until it answers a result.
template <typename OnNewMove>
std::optional<PriorityStepData> MoveRanking::Walk(SearchGraph& graph, NodeId from, OnNewMove onNewMove)
{
    graph.NewWalk();
    graph.Visit(from);
    std::deque<NodeId> queue{from};
    std::int32_t level = 1;
    std::size_t left = 1;
    while (!queue.empty())
    {
        const auto node = queue.front();
        queue.pop_front();
        for (const auto& move : graph.Store().Bridges(node))
        {
            if (!graph.Visit(move.target))
                continue;
            // The move is offered before the expanded check, because the second walk looks for
            // exactly the targets that are never queued.
            if (auto result = onNewMove(move, level))
                return result;
            if (graph.Store()[move.target].expanded)
                queue.push_back(move.target);
        }
        // Counts down the nodes left in this level. At zero the queue holds just the next one: if
        // the start queues three targets, left becomes 3 and level 2.
        if (--left == 0)
        {
            left = queue.size();
            ++level;
        }
    }
    return std::nullopt;
}

} // namespace game
