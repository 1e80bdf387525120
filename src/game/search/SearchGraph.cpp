/*
 * Grows the graph of positions and walks it breadth first in search of a good move. `Activate`
 * gives the table's position its moves, then `Explore` takes one level after another, with
 * `_level` being read while `_next` fills for the following round. Moves are collected in
 * `_scratch` before the store receives them as one block. Visits are recorded as stamps on
 * registered nodes, so a new walk needs only a new stamp number.
 */
#include "game/search/SearchGraph.h"

#include "game/search/MoveGenerator.h"
#include "game/search/PositionHash.h"

#include <algorithm>

namespace game
{

namespace
{
constexpr std::size_t pollEvery = 5;
}

SearchGraph::SearchGraph()
{
    // Room for 52 × 11 = 572 moves up front; `RoomForOneMore` does not reckon with growth of this
    // buffer.
    _scratch.reserve(maxBridges);
}

NodeId SearchGraph::Activate(const PackedPosition& position)
{
    const auto id = _store.FindOrAdd(position, PositionHash::Of(position));
    // A node expanded by an earlier walk keeps the moves it has, registered targets included.
    if (!_store[id].expanded)
        UpdateBridgesList(id);
    return id;
}

void SearchGraph::UpdateBridgesList(NodeId id)
{
    _scratch.clear();
    MoveGenerator::Generate(_store[id].position, _store[id].hash, [this](const GeneratedMove& move) {
        // `Add` gives each move a node of its own even if its content is known, unlike `FindOrAdd`
        // in `GetBridges`.
        _scratch.push_back({_store.Add(move.target, move.hash), move.moveCard, move.flags});
    });
    _store.SetBridges(id, _scratch);
}

std::span<const StoredBridge> SearchGraph::GetBridges(NodeId id)
{
    if (_store[id].expanded)
        return _store.Bridges(id);
    _scratch.clear();
    MoveGenerator::Generate(_store[id].position, _store[id].hash, [this](const GeneratedMove& move) {
        _scratch.push_back({_store.FindOrAdd(move.target, move.hash), move.moveCard, move.flags});
    });
    _store.SetBridges(id, _scratch);
    return _store.Bridges(id);
}

ExplorationResult SearchGraph::Explore(NodeId start, const std::function<bool()>& stop, std::size_t memoryLimit)
{
    ExplorationResult result;
    NewWalk();
    Visit(start);
    _level.assign(1, start);
    while (!stop() && RoomForOneMore(memoryLimit))
    {
        // Reached only when `stop` is not raised and memory is left, so an empty level really
        // means that nothing new was found; the result still holds its default, `Exhausted`.
        if (_level.empty())
            return result;
        if (ExploreLevel(stop, memoryLimit, result.explored))
            return {result.explored, ExplorationEnd::GoodLevel};
        _level.swap(_next);
    }
    // When both limits are hit at once, the raised stop is the one reported.
    return {result.explored, stop() ? ExplorationEnd::Stopped : ExplorationEnd::MemoryFull};
}

/// Takes the moves of every node of the level, queueing the new targets; answers whether any move was good.
bool SearchGraph::ExploreLevel(const std::function<bool()>& stop, std::size_t memoryLimit, std::size_t& explored)
{
    _next.clear();
    bool good = false;
    for (std::size_t index = 0; index < _level.size(); ++index)
    {
        // A level that is cut short still reports a good move found before the break.
        if ((index % pollEvery == 0 && stop()) || !RoomForOneMore(memoryLimit))
            break;
        ++explored;
        for (const auto& bridge : GetBridges(_level[index]))
        {
            // A good move does not end the loop, so the other nodes of the same level get their
            // moves too.
            good = good || (bridge.flags & goodBridgeFlag) != 0;
            if (Visit(bridge.target))
                _next.push_back(bridge.target);
        }
    }
    return good;
}

// Assumes the worst case of `maxBridges` new targets. With 600 ids queued and a capacity of 1024,
// 1172 are needed, so `next` doubles to 2048 and the 1024 extra ids are charged.
bool SearchGraph::RoomForOneMore(std::size_t memoryLimit) const
{
    auto next = std::max<std::size_t>(_next.capacity(), 1);
    while (next < _next.size() + maxBridges)
        next *= 2;
    const auto growth = _store.GrowthBytes(maxBridges, maxBridges) + (next - _next.capacity()) * sizeof(NodeId);
    return Bytes() + growth <= memoryLimit;
}

bool SearchGraph::Visit(NodeId id)
{
    // The stamp belongs to the registered node of the same content; stamping the unregistered one
    // would let another road visit that content again.
    if (!_store[id].registered)
        id = _store.FindOrAdd(_store[id].position, _store[id].hash);
    auto& node = _store[id];
    if (node.stamp == _stamp)
        return false;
    node.stamp = _stamp;
    return true;
}

std::size_t SearchGraph::Bytes() const
{
    return _store.Bytes() + _scratch.capacity() * sizeof(StoredBridge) +
           (_level.capacity() + _next.capacity()) * sizeof(NodeId);
}

void SearchGraph::Clear()
{
    _store.Clear();
    _scratch = {};
    _scratch.reserve(maxBridges);
    _level = {};
    _next = {};
}

} // namespace game
