#pragma once

#include "game/model/TableSnapshot.h"
#include "game/search/MoveRanking.h"
#include "game/search/Node.h"
#include "game/search/PriorityStep.h"
#include "game/search/SearchGraph.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace game
{

/// What one game's search may hold. The exploration stops at `memoryBytes` as if its time were up, and the
/// kept positions are dropped before a new hint once they fill half of it.
struct SearchBudget
{
    std::size_t memoryBytes = std::size_t{128} << 20;
};

/// The hint search of one game as plain synchronous code: it keeps every position it expands for the rest of
/// the game, explores from the current table breadth first until a level holds a good move, and ranks the
/// table's moves by what they lead to. `ExploreAndRank` may run on a worker; the table must not change
/// meanwhile, and the other members wait while it runs.
class HintSearch
{
public:
    using Foundations = std::array<std::vector<TableCard>, TableSnapshot::foundationCount>;

    /// The key of the won position.
    static constexpr std::string_view END_NODE = "13131313.00.00.00.00.00.00.00.";

    explicit HintSearch(SearchBudget budget = {});
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;
    ~HintSearch();

    /// The expanded node of the table's position, made active; raises `maxSuits` from it.
    Node UpdateActiveNode(const TableSnapshot& table);
    /// Raises `maxSuits` to the foundations' heights; called after every step.
    void UpdateMaxSuits(const Foundations& foundations);

    /// Explores from the active node until a good level, exhaustion, `StopSearching`, the memory budget or
    /// `stop`, then ranks every move of `node`, the moves that lead nowhere known left out. It ranks however
    /// the exploration ended, so a short budget still yields the moves known to be good. Answers nothing once
    /// disposed. `node` comes from the latest `UpdateActiveNode`. Safe to call from a worker.
    std::optional<std::vector<PriorityStep>> ExploreAndRank(const Node& node, const std::function<bool()>& stop);
    /// Lets a later `ExploreAndRank` run again after `StopSearching`.
    void ResetStop();
    /// Asks a running exploration to stop; it ranks what it has.
    void StopSearching();
    /// Stops a running exploration, waits until it has left the positions, then drops them all.
    void Dispose();

    [[nodiscard]] const SuitHeights& MaxSuits() const { return _maxSuits; }
    [[nodiscard]] std::optional<Node> GetActiveNode() const;
    /// A node of this search, such as a move's target.
    [[nodiscard]] Node GetNode(NodeId id) const;
    /// Whether the active node's move leads, directly or further on, to a good event or to an unexplored position.
    bool IsNormalStep(const Bridge& bridge);
    [[nodiscard]] bool CheckWinGame() const;
    /// Whether no move of the active node passes `IsNormalStep`.
    bool CheckEndGame();

    [[nodiscard]] ExplorationResult LastExploration() const;
    [[nodiscard]] std::size_t Bytes() const;

private:
    mutable std::mutex _mutex; // held by whoever walks the positions, the worker included
    std::atomic<bool> _stopRequested{false};
    std::atomic<bool> _disposing{false};
    bool _disposed = false;
    std::size_t _memoryBytes;
    SearchGraph _graph;
    SuitHeights _maxSuits{};
    NodeId _active = noNode;
    ExplorationResult _lastExploration;
};

} // namespace game
