#include "game/search/Searcher.h"

#include "game/model/DeckHelper.h"
#include "game/search/PositionCodec.h"

#include <algorithm>

namespace game
{

namespace
{

void Raise(SuitHeights& maxSuits, const std::array<std::uint8_t, 4>& suits)
{
    for (std::size_t suit = 0; suit < maxSuits.size(); ++suit)
        maxSuits[suit] = std::max(maxSuits[suit], suits[suit]);
}

} // namespace

Searcher::Searcher(SearchBudget budget) : _memoryBytes(budget.memoryBytes), _state(std::make_shared<State>()) {}

Searcher::~Searcher()
{
    Dispose();
}

Node Searcher::UpdateActiveNode(const TableSnapshot& table)
{
    const std::scoped_lock lock(_state->mutex);
    auto& graph = _state->graph;
    if (graph.Bytes() >= _memoryBytes / 2)
        graph.Clear();
    _state->active = graph.Activate(PositionCodec::FromTable(table));
    Raise(_state->maxSuits, graph.Store()[_state->active].position.suits);
    return PositionCodec::Decode(graph.Store(), _state->active);
}

void Searcher::UpdateMaxSuits(const Foundations& foundations)
{
    const std::scoped_lock lock(_state->mutex);
    for (const auto& pile : foundations)
        if (!pile.empty())
        {
            auto& height = _state->maxSuits[static_cast<std::size_t>(DeckHelper::SuitIndex(pile.back().card.suit))];
            height = std::max(height, pile.back().card.rank);
        }
}

std::optional<std::vector<PriorityStep>> Searcher::ExploreAndRank(const Node& node, const std::function<bool()>& stop)
{
    const auto state = _state;
    const std::scoped_lock lock(state->mutex);
    if (state->disposed)
        return std::nullopt;
    if (!node.bridges || node.bridges->empty())
        return std::vector<PriorityStep>{};
    const auto stopped = [&] { return state->stopRequested.load(std::memory_order_relaxed) || stop(); };
    state->lastExploration = state->graph.Explore(state->active, stopped, _memoryBytes);
    if (state->disposing)
        return std::nullopt;
    return MoveRanking::RankMoves(state->graph, node.id, state->maxSuits);
}

void Searcher::ResetStop()
{
    _state->stopRequested = false;
}

void Searcher::StopSearching()
{
    _state->stopRequested = true;
}

void Searcher::Dispose()
{
    _state->disposing = true;
    StopSearching();
    const std::scoped_lock lock(_state->mutex);
    _state->disposed = true;
    _state->active = noNode;
    _state->graph.Clear();
}

std::optional<Node> Searcher::GetActiveNode() const
{
    const std::scoped_lock lock(_state->mutex);
    if (_state->active == noNode)
        return std::nullopt;
    return PositionCodec::Decode(_state->graph.Store(), _state->active);
}

Node Searcher::GetNode(NodeId id) const
{
    const std::scoped_lock lock(_state->mutex);
    return PositionCodec::Decode(_state->graph.Store(), id);
}

bool Searcher::IsNormalStep(const Bridge& bridge)
{
    const std::scoped_lock lock(_state->mutex);
    if (_state->active == noNode)
        return false;
    for (const auto& move : _state->graph.Store().Bridges(_state->active))
        if (move.target == bridge.target && move.moveCard == bridge.moveCard)
            return MoveRanking::SearchNormalStep(_state->graph, move, _state->maxSuits).depth != -1;
    return false;
}

bool Searcher::CheckWinGame() const
{
    const auto node = GetActiveNode();
    return node && node->GetKey() == END_NODE;
}

bool Searcher::CheckEndGame()
{
    const auto node = GetActiveNode();
    return !node || !node->bridges ||
           std::ranges::none_of(*node->bridges, [this](const Bridge& bridge) { return IsNormalStep(bridge); });
}

ExplorationResult Searcher::LastExploration() const
{
    const std::scoped_lock lock(_state->mutex);
    return _state->lastExploration;
}

std::size_t Searcher::Bytes() const
{
    const std::scoped_lock lock(_state->mutex);
    return _state->graph.Bytes();
}

} // namespace game
