/*
 * Plays 24 deals by asking for a hint, checking it against the placement rules and carrying it
 * out, for up to 80 steps each. One HintSearch serves a whole deal, so positions and suit maxima
 * carry over from step to step, and each step has to run in the order active node, exploration,
 * choice, play.
 */
#include "game/rules/PlacementRules.h"
#include "game/search/HintChoice.h"
#include "game/search/HintSearch.h"
#include "game/support/DealReplay.h"
#include "game/support/Must.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using testing::DealReplay;

// Returns a reference into the table, so it must not outlive it. A column or foundation index out
// of range throws, and a kind not listed gives the stock.
const std::vector<TableCard>& Pile(const TableSnapshot& table, PileRef pile)
{
    switch (pile.kind)
    {
    case PileKind::Column: return table.columns.at(static_cast<std::size_t>(pile.index));
    case PileKind::Foundation: return table.foundations.at(static_cast<std::size_t>(pile.index));
    case PileKind::Waste: return table.waste;
    default: return table.stock;
    }
}

/// The hint's cards are the top of its source pile, and its target takes them.
void ExpectLegal(const TableSnapshot& table, const HintMove& hint)
{
    const auto& from = Pile(table, hint.from);
    // Guards the subtraction below, which is unsigned and would wrap if the pile were shorter than
    // the hint.
    ASSERT_GE(from.size(), hint.cards.size());
    // With five cards in the pile and two in the hint, indices 3 and 4 are compared, in the same
    // order.
    for (std::size_t index = 0; index < hint.cards.size(); ++index)
        EXPECT_EQ(from[from.size() - hint.cards.size() + index].card, hint.cards[index]);
    const auto& to = Pile(table, hint.to);
    const Card* top = to.empty() ? nullptr : &to.back().card;
    if (hint.to.kind == PileKind::Column)
        EXPECT_TRUE(PlacementRules::ColumnAccepts(top, hint.cards));
    else
        EXPECT_TRUE(PlacementRules::FoundationAccepts(to.empty() ? nullptr : &to.front().card, top, hint.cards));
}

/// Deals played by following the hint, each asked with a short budget: every hint is a legal move.
TEST(HintPlay, FollowingTheHintsPlaysOnlyLegalMoves)
{
    int followed = 0;
    for (std::int32_t seed = 1; seed <= 24; ++seed)
    {
        DealReplay replay(seed);
        HintSearch search;
        for (int step = 0; step < 80; ++step)
        {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " step " << step);
            const auto node = search.UpdateActiveNode(replay.Table());
            int polls = 0;
            // The budget counts polls and not time, so runs do not depend on the machine's speed:
            // the first 200 polls go on and the 201st stops.
            auto steps = testing::Must(search.ExploreAndRank(node, [&] { return ++polls > 200; }));
            const auto hint = HintChoice::ChooseMove(search, replay.Table(), std::move(steps), node);
            if (!hint.found)
                break;
            // A hint can be found without naming cards; it has no move to check but is still
            // played below.
            if (!hint.cards.empty())
                ExpectLegal(replay.Table(), hint);
            replay.Play(DealReplay::Describe(hint),
                        [&](const TableSnapshot& table) { search.UpdateMaxSuits(table.foundations); });
            ++followed;
        }
    }
    // Without a lower bound the test would pass if hints were hardly ever found; the most possible
    // is 24 * 80 = 1920.
    EXPECT_GT(followed, 500);
}

} // namespace
} // namespace game
