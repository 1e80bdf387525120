#pragma once

#include "game/model/TableSnapshot.h"
#include "game/search/Node.h"
#include "game/search/PileRef.h"
#include "game/search/PriorityStep.h"
#include "game/search/Searcher.h"

#include <vector>

namespace game
{

/// The hint: the cards to move and where from and to. Turning the stock is shown as no cards, from the
/// waste to the stock. `found` false means no useful move is known.
struct HintMove
{
    bool found = false;
    std::vector<Card> cards;
    PileRef from;
    PileRef to;
};

/// Turns the ranked moves of the current table into the hint, as the game controller's collaborator.
class HintFinder
{
public:
    explicit HintFinder(Searcher& searcher) : _searcher(searcher) {}

    /// The budget of a hint, in milliseconds of frame time.
    static constexpr int hintBudgetMs = 1000;

    /// Orders ranked moves in place: group higher first, then depth lower, priority higher, pile kind higher
    /// and stock distance lower. An exchange sort, whose order among equal steps the hint relies on.
    static void SortSteps(std::vector<PriorityStep>& steps);
    /// Measures `steps` on the table, sorts them and picks the hint. `active` is the node they were ranked in.
    HintMove ChooseMove(const TableSnapshot& table, std::vector<PriorityStep> steps, const Node& active) const;

private:
    static bool RanksBefore(const PriorityStep& left, const PriorityStep& right);

    Searcher& _searcher;
};

} // namespace game
