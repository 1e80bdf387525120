#pragma once

#include "game/search/NodeStore.h"
#include "game/search/PackedPosition.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace game
{

/// Why an exploration ended.
enum class ExplorationEnd
{
    GoodLevel, // a level held a good move
    Exhausted, // nothing new was left to explore
    Stopped,   // the stop flag was raised
    MemoryFull,
};

struct ExplorationResult
{
    std::size_t explored = 0; // positions whose moves were taken
    ExplorationEnd end = ExplorationEnd::Exhausted;
};

/// The positions of one game and the walks over them. Positions are identified by content for every visit
/// ("is this key new"), while the moves of the current table lead to nodes of their own, unregistered; so a
/// walk that meets such a content through another road meets the registered twin, which may be unexpanded.
class SearchGraph
{
public:
    SearchGraph();

    /// The registered node of the table's position, its moves generated (targets unregistered) if it had none.
    NodeId Activate(const PackedPosition& position);
    /// The node's moves, generated and registered on first request.
    std::span<const StoredBridge> GetBridges(NodeId id);
    /// Breadth first from `start` until a level holds a good move, nothing is left, `stop` is raised (polled
    /// before each level and every fifth node) or one more position's moves might take the graph past
    /// `memoryLimit` bytes, so that it never holds more.
    ExplorationResult Explore(NodeId start, const std::function<bool()>& stop, std::size_t memoryLimit);

    /// Starts a walk: every position counts as unvisited again.
    void NewWalk() { ++_stamp; }
    /// Marks the node's content visited in this walk; answers whether it was new.
    bool Visit(NodeId id);

    NodeStore& Store() { return _store; }
    [[nodiscard]] const NodeStore& Store() const { return _store; }
    [[nodiscard]] std::size_t Bytes() const;
    void Clear();

    /// The most moves one position can have: each takes one card (a run's lowest) to one pile.
    static constexpr std::size_t maxBridges =
        std::size_t{PackedPosition::cardCount} * (PackedPosition::columnCount + PackedPosition::suitCount);

private:
    /// Generates the node's moves with targets of their own, unregistered.
    void UpdateBridgesList(NodeId id);
    /// Whether the moves of one more position fit in `memoryLimit` bytes, whatever they are.
    [[nodiscard]] bool RoomForOneMore(std::size_t memoryLimit) const;
    bool ExploreLevel(const std::function<bool()>& stop, std::size_t memoryLimit, std::size_t& explored);

    NodeStore _store;
    std::uint32_t _stamp = 0;
    // Reserved for the most moves a position can have, so that it never grows.
    std::vector<StoredBridge> _scratch;
    std::vector<NodeId> _level;
    std::vector<NodeId> _next;
};

} // namespace game
