#pragma once

#include "engine/async/Task.h"
#include "game/model/TableSnapshot.h"
#include "game/search/HintChoice.h"
#include "game/search/Searcher.h"

#include <memory>

namespace game
{

/// Finds the hint on the current table, as the game controller's collaborator: search, rank, decide.
class HintFinder
{
public:
    /// The budgets of a hint and of a one-card hint, in milliseconds of frame time.
    static constexpr int hintBudgetMs = 1000;
    static constexpr int cardBudgetMs = 100;

    /// The hint for the table. Fails with `engine::Canceled` when the searcher is disposed meanwhile.
    static engine::Task<HintMove> FindMove(std::shared_ptr<Searcher> searcher, TableSnapshot table);
    /// The hint among the moves of one card, after a short search.
    static engine::Task<HintMove> FindMoveByCard(std::shared_ptr<Searcher> searcher, TableSnapshot table, Card card);
};

} // namespace game
