/*
 * Tests moves on plain card values, so that the rules need no scene objects.
 */
#include "game/rules/PlacementRules.h"

namespace game
{

bool PlacementRules::ColumnAccepts(const Card* top, std::span<const Card> run)
{
    if (run.empty())
        return false;
    if (top == nullptr)
        return run.front().rank == king;
    return StacksOn(top->rank, top->color == CardColor::Red, run.front().rank, run.front().color == CardColor::Red);
}

bool PlacementRules::FoundationAccepts(const Card* bottom, const Card* top, std::span<const Card> run)
{
    // This also guards the `front()` calls below against an empty run.
    if (run.size() != 1)
        return false;
    if (top == nullptr)
        return run.front().rank == ace;
    // On a foundation topped by a 5, only the 6 of the bottom card's suit fits.
    return bottom->suit == run.front().suit && run.front().rank == top->rank + 1;
}

} // namespace game
