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
        HintSearch search;
        DealReplay replay(line.seed);
        replay.Play(line.moves, [&](const TableSnapshot& table) { search.UpdateMaxSuits(table.foundations); });
        const auto node = search.UpdateActiveNode(replay.Table());
        auto steps = testing::Must(search.ExploreAndRank(node, never));
        const auto hint = HintChoice::ChooseMove(search, replay.Table(), std::move(steps), node);
        EXPECT_EQ(DealReplay::Describe(hint), line.hint);
        EXPECT_EQ(search.LastExploration().explored, line.explored);
    }
}

} // namespace
} // namespace game
