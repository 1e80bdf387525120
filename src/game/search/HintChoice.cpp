#include "game/search/HintChoice.h"

#include "game/model/DeckHelper.h"
#include "game/search/TableLookups.h"

#include <tuple>
#include <utility>

namespace game
{

void HintChoice::SortSteps(std::vector<PriorityStep>& steps)
{
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        for (std::size_t j = i + 1; j < steps.size(); ++j)
            if (RanksBefore(steps[j], steps[i]))
                std::swap(steps[i], steps[j]);
}

bool HintChoice::RanksBefore(const PriorityStep& left, const PriorityStep& right)
{
    const auto keys = [](const PriorityStep& step) {
        return std::tuple(-step.data.priorityGroup, step.data.depth, -step.data.priority, -step.currentGroup,
                          step.secondDepth);
    };
    return keys(left) < keys(right);
}

HintMove HintChoice::ChooseMove(const HintSearch& search, const TableSnapshot& table, std::vector<PriorityStep> steps,
                                const Node& active)
{
    if (steps.empty())
        return {};
    const TableLookups lookups(table);
    const auto suitOf = [](const PriorityStep& step) { return DeckHelper::SuitIndexOf(step.step.moveCard); };
    const auto rankOf = [](const PriorityStep& step) { return DeckHelper::RankOf(step.step.moveCard); };
    for (auto& step : steps)
        step.secondDepth = lookups.CardsCountInTheDeckBeforeThisCard(suitOf(step), rankOf(step));
    for (auto& step : steps)
        step.currentGroup = lookups.FindTheCardContainerAndTakeItsValue(suitOf(step), rankOf(step));
    SortSteps(steps);
    const auto& best = steps.front();
    if (best.data.priorityGroup == 1)
        return {};
    auto moving = lookups.GetCardsThatWillMove(suitOf(best), rankOf(best));
    if (moving.clickOnDeck)
        return {true, {}, {PileKind::Waste, 0}, {PileKind::Stock, 0}};
    if (moving.cards.empty())
        return {};
    const auto target = search.GetNode(best.step.target);
    return {true, std::move(moving.cards), lookups.GetCardContainerByCardInfo(suitOf(best), rankOf(best), active),
            lookups.GetCardContainerByCardInfo(suitOf(best), rankOf(best), target)};
}

} // namespace game
