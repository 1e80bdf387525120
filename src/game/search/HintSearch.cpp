/*
 * Turns a table into the active node of a search graph, then explores from that node and ranks its
 * moves on request. One mutex guards the graph, the active id and the best suit heights, and an
 * exploration holds it from start to finish. The stop and dispose flags are therefore atomics,
 * which other threads can set without waiting.
 */
#include "game/search/HintSearch.h"

#include "game/model/DeckHelper.h"
#include "game/search/PositionCodec.h"

#include <algorithm>
#include <cassert>

namespace game
{

namespace
{

// Heights only go up, so a card taken back and replayed is no progress: with a best of 5, going
// down to 4 and up to 5 again leaves 5.
void Raise(SuitHeights& maxSuits, const std::array<std::uint8_t, 4>& suits)
{
    for (std::size_t suit = 0; suit < maxSuits.size(); ++suit)
        maxSuits[suit] = std::max(maxSuits[suit], suits[suit]);
}

} // namespace

HintSearch::HintSearch(SearchBudget budget) : _memoryBytes(budget.memoryBytes) {}

HintSearch::~HintSearch()
{
    Dispose();
}

Node HintSearch::UpdateActiveNode(const TableSnapshot& table)
{
    const std::scoped_lock lock(_mutex);
    // Clearing must precede activation, because it invalidates every id given out so far. With the
    // default budget of 128 MiB it happens from 64 MiB on.
    if (_graph.Bytes() >= _memoryBytes / 2)
        _graph.Clear();
    _active = _graph.Activate(PositionCodec::FromTable(table));
    Raise(_maxSuits, _graph.Store()[_active].position.suits);
    return PositionCodec::Decode(_graph.Store(), _active);
}

void HintSearch::UpdateMaxSuits(const Foundations& foundations)
{
    const std::scoped_lock lock(_mutex);
    for (const auto& pile : foundations)
        if (!pile.empty())
        {
            const auto suit = static_cast<std::size_t>(DeckHelper::SuitIndex(pile.back().card.suit));
            assert(suit < _maxSuits.size());
            auto& height = _maxSuits[suit];
            height = std::max(height, pile.back().card.rank);
        }
}

std::optional<std::vector<PriorityStep>> HintSearch::ExploreAndRank(const Node& node, const std::function<bool()>& stop)
{
    const std::scoped_lock lock(_mutex);
    if (_disposed)
        return std::nullopt;
    if (!node.bridges || node.bridges->empty())
        return std::vector<PriorityStep>{};
    const auto stopped = [&] { return _stopRequested.load(std::memory_order_relaxed) || stop(); };
    _lastExploration = _graph.Explore(_active, stopped, _memoryBytes);
    // Ranking ignores an ordinary stop and heeds only disposal. A ranking cut short that way is
    // incomplete, so its list is dropped below.
    const auto abandoned = [this] { return _disposing.load(std::memory_order_relaxed); };
    auto steps = MoveRanking::RankMoves(_graph, node.id, _maxSuits, abandoned);
    if (abandoned())
        return std::nullopt;
    return steps;
}

void HintSearch::ResetStop()
{
    _stopRequested = false;
}

void HintSearch::StopSearching()
{
    _stopRequested = true;
}

void HintSearch::Dispose()
{
    // Both flags are set before locking: a running exploration holds the mutex, and locking first
    // would wait for it to end by itself.
    _disposing = true;
    StopSearching();
    const std::scoped_lock lock(_mutex);
    _disposed = true;
    _active = noNode;
    _graph.Clear();
}

std::optional<Node> HintSearch::GetActiveNode() const
{
    const std::scoped_lock lock(_mutex);
    if (_active == noNode)
        return std::nullopt;
    return PositionCodec::Decode(_graph.Store(), _active);
}

Node HintSearch::GetNode(NodeId id) const
{
    const std::scoped_lock lock(_mutex);
    return PositionCodec::Decode(_graph.Store(), id);
}

bool HintSearch::IsNormalStep(const Bridge& bridge)
{
    const std::scoped_lock lock(_mutex);
    if (_active == noNode)
        return false;
    // A Bridge lacks the stored flags that ranking reads, so the stored move is found again by
    // target and card.
    for (const auto& move : _graph.Store().Bridges(_active))
        if (move.target == bridge.target && move.moveCard == bridge.moveCard)
            return MoveRanking::SearchNormalStep(_graph, move, _maxSuits).depth != -1;
    return false;
}

bool HintSearch::CheckWinGame() const
{
    const auto node = GetActiveNode();
    return node && node->GetKey() == END_NODE;
}

bool HintSearch::CheckEndGame()
{
    // GetActiveNode has released the mutex by the time it returns; holding it here would deadlock,
    // since IsNormalStep locks the same non-recursive mutex.
    const auto node = GetActiveNode();
    return !node || !node->bridges ||
           std::ranges::none_of(*node->bridges, [this](const Bridge& bridge) { return IsNormalStep(bridge); });
}

ExplorationResult HintSearch::LastExploration() const
{
    const std::scoped_lock lock(_mutex);
    return _lastExploration;
}

std::size_t HintSearch::Bytes() const
{
    const std::scoped_lock lock(_mutex);
    return _graph.Bytes();
}

} // namespace game
