#include "game/search/HintFinder.h"
#include "game/search/Searcher.h"
#include "game/support/DealReplay.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using testing::DealReplay;

const auto never = [] { return false; };

/// Every worked case: its deal played to the line's position, with `maxSuits` raised after each step as the
/// game does, then one hint with all the time it needs.
TEST(HintCases, EveryLineGivesItsHintAfterExploringAsManyPositions)
{
    const auto cases = testing::ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt");
    ASSERT_EQ(cases.size(), 150U);
    for (const auto& line : cases)
    {
        SCOPED_TRACE("seed " + std::to_string(line.seed) + ": " + line.moves);
        Searcher searcher;
        DealReplay replay(line.seed);
        replay.Play(line.moves, [&](const TableSnapshot& table) { searcher.UpdateMaxSuits(table.foundations); });
        const auto node = searcher.UpdateActiveNode(replay.Table());
        auto steps = searcher.ExploreAndRank(node, never);
        ASSERT_TRUE(steps);
        const auto hint = HintFinder(searcher).ChooseMove(replay.Table(), std::move(*steps), node);
        EXPECT_EQ(DealReplay::Describe(hint), line.hint);
        EXPECT_EQ(searcher.LastExploration().explored, line.explored);
    }
}

} // namespace
} // namespace game
