/*
 * Runs the hint search as a coroutine that waits one frame, then hands exploring and ranking to a
 * worker. Each search gets a token that is cancelled either by `StopSearching` or when its budget
 * runs out, and the worker polls it. The coroutine shares ownership of the search, so it can
 * finish after the `Searcher` is gone.
 */
#include "game/search/Searcher.h"

namespace game
{

Searcher::Searcher(engine::Tasks& tasks, SearchBudget budget)
    : _tasks(tasks), _search(std::make_shared<HintSearch>(budget))
{
}

Searcher::~Searcher()
{
    Dispose();
}

engine::Task<std::vector<PriorityStep>> Searcher::GetGoodSteps(Node node, int budgetMs)
{
    // Without moves there is nothing to explore, so no budget is started and the coroutine returns
    // an empty list.
    const bool anyMove = node.bridges && !node.bridges->empty();
    return Searching(_tasks, _search, anyMove ? StartSearching(budgetMs) : engine::CancellationToken(),
                     std::move(node));
}

engine::CancellationToken Searcher::StartSearching(int budgetMs)
{
    _searchingToken = engine::CancellationSource();
    _search->ResetStop();
    engine::CancellationSource budget;
    // The budget comes in milliseconds and is passed on in seconds: 1500 becomes 1.5.
    _tasks.CancelAfter(budget, budgetMs / 1000.0);
    return engine::CancellationSource::Linked({_searchingToken.Token(), budget.Token()}).Token();
}

engine::Task<std::vector<PriorityStep>> Searcher::Searching(engine::Tasks& tasks, std::shared_ptr<HintSearch> search,
                                                            engine::CancellationToken token, Node node)
{
    if (!node.bridges || node.bridges->empty())
        co_return std::vector<PriorityStep>{};
    try
    {
        co_await tasks.NextFrame(token);
    }
    catch (const engine::Canceled&) // a budget over before the first frame still ranks the known moves
    {
    }
    // `node` can be captured by reference because it lives in the coroutine's frame, which stays
    // in place while the worker runs.
    auto steps = co_await tasks.RunOnWorker(
        [search, token, &node] { return search->ExploreAndRank(node, [&token] { return token.IsCanceled(); }); });
    if (!steps)
        throw engine::Canceled();
    co_return std::move(*steps);
}

void Searcher::StopSearching()
{
    if (!_searchingToken.IsCanceled())
        _searchingToken.Cancel();
}

void Searcher::Dispose()
{
    // Cancelling first lets a running exploration end early, so that the wait in the next call is
    // short.
    StopSearching();
    _search->Dispose();
}

} // namespace game
