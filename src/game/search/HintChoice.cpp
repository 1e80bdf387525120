/*
 * Picks one move out of the ranked steps and expresses it as cards and piles of the live table.
 * The steps are first measured against the table, then sorted, since the sort uses both measures.
 * Only the first step is considered; if it gives no usable move, the answer is an empty hint.
 */
#include "game/search/HintChoice.h"

#include "game/model/DeckHelper.h"
#include "game/search/TableLookups.h"

#include <tuple>
#include <utility>

namespace game
{

namespace
{

int SuitOf(const PriorityStep& step)
{
    return DeckHelper::SuitIndexOf(step.step.moveCard);
}

int RankOf(const PriorityStep& step)
{
    return DeckHelper::RankOf(step.step.moveCard);
}

} // namespace

void HintChoice::SortSteps(std::vector<PriorityStep>& steps)
{
    // Swapping distant elements can reorder equal steps, so a library sort could put a different
    // one first.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        for (std::size_t j = i + 1; j < steps.size(); ++j)
            if (RanksBefore(steps[j], steps[i]))
                std::swap(steps[i], steps[j]);
}

bool HintChoice::RanksBefore(const PriorityStep& left, const PriorityStep& right)
{
    const auto keys = [](const PriorityStep& step) {
        // Negated keys turn "higher first" into ascending order: group 3 becomes -3 and comes
        // before group 2 as -2.
        return std::tuple(-step.data.priorityGroup, step.data.depth, -step.data.priority, -step.currentGroup,
                          step.secondDepth);
    };
    return keys(left) < keys(right);
}

/// The two tie-breaking measures of each step, taken from the live table rather than from the node.
void HintChoice::Measure(std::vector<PriorityStep>& steps, const TableLookups& lookups)
{
    for (auto& step : steps)
        step.secondDepth = lookups.CardsCountInTheDeckBeforeThisCard(SuitOf(step), RankOf(step));
    for (auto& step : steps)
        step.currentGroup = lookups.FindTheCardContainerAndTakeItsValue(SuitOf(step), RankOf(step));
}

HintMove HintChoice::ChooseMove(const HintSearch& search, const TableSnapshot& table, std::vector<PriorityStep> steps,
                                const Node& active)
{
    if (steps.empty())
        return {};
    const TableLookups lookups(table);
    Measure(steps, lookups);
    SortSteps(steps);
    const auto& best = steps.front();
    // Higher groups sort first, so a best step in group 1 means that no step has a higher group.
    if (best.data.priorityGroup == 1)
        return {};
    auto moving = lookups.GetCardsThatWillMove(SuitOf(best), RankOf(best));
    // Tested before the check for no cards, because turning the stock is a valid hint without any.
    if (moving.clickOnDeck)
        return {true, {}, {PileKind::Waste, 0}, {PileKind::Stock, 0}};
    if (moving.cards.empty())
        return {};
    // The same card is looked up in two nodes: the active one gives the pile it leaves, the target
    // one the pile it reaches.
    const auto target = search.GetNode(best.step.target);
    return {true, std::move(moving.cards), lookups.GetCardContainerByCardInfo(SuitOf(best), RankOf(best), active),
            lookups.GetCardContainerByCardInfo(SuitOf(best), RankOf(best), target)};
}

} // namespace game
