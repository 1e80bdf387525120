#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "game/search/HintSearch.h"

#include <memory>
#include <optional>
#include <vector>

namespace game
{

/// The hint search of one game on the engine's tasks: `GetGoodSteps` waits a frame, then explores and ranks
/// on a worker, cancelled after a budget of frame time, so that no frame waits for it. It lives in the running
/// game's record; a flow that awaits it holds its own share.
class Searcher
{
public:
    using Foundations = HintSearch::Foundations;
    static constexpr std::string_view END_NODE = HintSearch::END_NODE;

    explicit Searcher(engine::Tasks& tasks, SearchBudget budget = {});
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;
    /// Disposes: a running exploration stops before any position is freed.
    ~Searcher();

    Node UpdateActiveNode(const TableSnapshot& table) { return _search->UpdateActiveNode(table); }
    void UpdateMaxSuits(const Foundations& foundations) { _search->UpdateMaxSuits(foundations); }

    /// Explores from the active node for at most `budgetMs` of frame time, then ranks every move of `node`.
    /// A budget that ends early, even during the first frame wait, still ranks what is known. Fails with
    /// `engine::Canceled` when the searcher is disposed meanwhile, so that nobody reads it as a lost game.
    engine::Task<std::vector<PriorityStep>> GetGoodSteps(Node node, int budgetMs);
    /// Cancels a running exploration; its moves are ranked by what it found.
    void StopSearching();
    /// `StopSearching`, waits until the worker has left the positions, then drops them all.
    void Dispose();

    bool IsNormalStep(const Bridge& bridge) { return _search->IsNormalStep(bridge); }
    [[nodiscard]] bool CheckWinGame() const { return _search->CheckWinGame(); }
    bool CheckEndGame() { return _search->CheckEndGame(); }
    [[nodiscard]] std::optional<Node> GetActiveNode() const { return _search->GetActiveNode(); }
    [[nodiscard]] const HintSearch& Search() const { return *_search; }

private:
    /// A fresh cancellation for this search, linked to a budget of `budgetMs` of frame time.
    engine::CancellationToken StartSearching(int budgetMs);
    static engine::Task<std::vector<PriorityStep>> Searching(engine::Tasks& tasks, std::shared_ptr<HintSearch> search,
                                                             engine::CancellationToken token, Node node);

    engine::Tasks& _tasks;
    std::shared_ptr<HintSearch> _search;
    engine::CancellationSource _searchingToken;
};

} // namespace game
