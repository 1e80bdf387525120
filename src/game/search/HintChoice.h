#pragma once

#include "game/model/TableSnapshot.h"
#include "game/search/HintSearch.h"
#include "game/search/Node.h"
#include "game/search/PileRef.h"
#include "game/search/PriorityStep.h"
#include "game/search/TableLookups.h"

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

/// Turns the ranked moves of the current table into the hint.
class HintChoice
{
public:
    /// Orders ranked moves in place: group higher first, then depth lower, priority higher, pile kind higher
    /// and stock distance lower. An exchange sort, whose order among equal steps the hint relies on.
    static void SortSteps(std::vector<PriorityStep>& steps);
    /// Measures `steps` on the table, sorts them and picks the hint. `active` is the node they were ranked in.
    static HintMove ChooseMove(const HintSearch& search, const TableSnapshot& table, std::vector<PriorityStep> steps,
                               const Node& active);

private:
    static void Measure(std::vector<PriorityStep>& steps, const TableLookups& lookups);
    static bool RanksBefore(const PriorityStep& left, const PriorityStep& right);
};

} // namespace game
