/*
 * Runs the search on a table and passes its steps to `HintChoice`, with the same node for both.
 */
#include "game/search/HintFinder.h"

#include "game/model/DeckHelper.h"

#include <utility>

namespace game
{

engine::Task<HintMove> HintFinder::FindMove(std::shared_ptr<Searcher> searcher, TableSnapshot table)
{
    // The searcher and the table are taken by value, so the coroutine keeps its own copies across
    // the wait.
    const auto node = searcher->UpdateActiveNode(table);
    auto steps = co_await searcher->GetGoodSteps(node, hintBudgetMs);
    co_return HintChoice::ChooseMove(searcher->Search(), table, std::move(steps), node);
}

engine::Task<HintMove> HintFinder::FindMoveByCard(std::shared_ptr<Searcher> searcher, TableSnapshot table, Card card)
{
    const auto node = searcher->UpdateActiveNode(table);
    auto steps = co_await searcher->GetGoodSteps(node, cardBudgetMs);
    // If the card has no step, the list becomes empty and `ChooseMove` answers with `found` false.
    std::erase_if(steps, [&](const PriorityStep& step) { return step.step.moveCard != DeckHelper::CardToByte(card); });
    co_return HintChoice::ChooseMove(searcher->Search(), table, std::move(steps), node);
}

} // namespace game
