#include "game/search/HintChoice.h"
#include "game/search/HintSearch.h"
#include "game/support/DealReplay.h"
#include "game/support/MoveNames.h"
#include "game/support/Must.h"
#include "game/support/TableBuilder.h"

#include <gtest/gtest.h>

#include <map>

namespace game
{
namespace
{

using testing::TableBuilder;

/// The ranking of every move, by name.
std::map<std::string, PriorityStepData> Ranked(HintSearch& search, const TableSnapshot& table,
                                               const std::function<bool()>& stop)
{
    const auto node = search.UpdateActiveNode(table);
    std::map<std::string, PriorityStepData> ranked;
    const auto steps = testing::Must(search.ExploreAndRank(node, stop));
    for (const auto& step : steps)
        ranked[testing::MoveName(search.GetNode(step.step.target), step.step.moveCard)] = step.data;
    return ranked;
}

const auto never = [] { return false; };

/// Free cards to a column and to a foundation, a turn-up and foundation raises, all one move away.
TableSnapshot GoodEventsTable()
{
    TableBuilder builder;
    builder.columns[0] = {"13s"};
    builder.columns[1] = {"-13c", "12c"};
    builder.columns[2] = {"13d"};
    builder.stock = {"12h", "13h"};
    return builder.Build();
}

TEST(Ranking, GoodEventsOfOneMoveRankAtDepthZeroByValue)
{
    HintSearch search;
    const auto ranked = Ranked(search, GoodEventsTable(), never);
    EXPECT_EQ(ranked.at("12c>f"), (PriorityStepData{0, 7, 2}));  // turns up 13c
    EXPECT_EQ(ranked.at("12c>c2"), (PriorityStepData{0, 7, 2})); // so does this
    EXPECT_EQ(ranked.at("12h>f"), (PriorityStepData{0, 6, 2}));  // above the best Hearts height so far
    EXPECT_EQ(ranked.at("12h>c0"), (PriorityStepData{0, 3, 2})); // a free card played, though not a good bridge
    EXPECT_EQ(ranked.at("13h>c3"), (PriorityStepData{0, 3, 2}));
    EXPECT_EQ(ranked.at("13d>f"), (PriorityStepData{0, 6, 2}));

    auto steps = testing::Must(search.ExploreAndRank(search.UpdateActiveNode(GoodEventsTable()), never));
    const auto hint = HintChoice::ChooseMove(search, GoodEventsTable(), steps, testing::Must(search.GetActiveNode()));
    EXPECT_EQ(testing::DealReplay::Describe(hint), "12c>f3");
    EXPECT_EQ(hint.from, (PileRef{PileKind::Column, 1}));
}

TEST(Ranking, TheWinningMoveIsWorthNine)
{
    TableBuilder builder;
    builder.columns[4] = {"13c"};
    HintSearch search;
    // Nothing good for the exploration lies near: the foundations could unroll the whole deck.
    EXPECT_EQ(Ranked(search, builder.Build(), [] { return true; }).at("13c>f"), (PriorityStepData{0, 9, 2}));
    EXPECT_FALSE(search.CheckWinGame());
    search.UpdateActiveNode(TableBuilder{}.Build());
    EXPECT_TRUE(search.CheckWinGame());
    EXPECT_TRUE(search.CheckEndGame());
}

TEST(Ranking, UndoingAFoundationMoveLeavesTheBestHeightHigh)
{
    HintSearch search;
    TableBuilder raised = {};
    raised.columns[0] = {"13s"};
    raised.stock = {"13h"};
    search.UpdateMaxSuits(raised.Build().foundations); // 12h lay on its foundation once
    const auto ranked = Ranked(search, GoodEventsTable(), never);
    EXPECT_EQ(ranked.at("12h>f"), (PriorityStepData{0, 3, 2}));
    EXPECT_EQ(search.MaxSuits()[0], 12);
}

/// Hearts to 10 on the foundation, the other suits complete, Jack, Queen and King of Hearts alone in three
/// columns: nothing good lies within two moves.
TableSnapshot QuietTable()
{
    TableBuilder builder;
    builder.columns[0] = {"13h"};
    builder.columns[1] = {"12h"};
    builder.columns[2] = {"11h"};
    return builder.Build();
}

TEST(Ranking, MovesThatOnlyReachUnexploredPositionsGiveNoHint)
{
    HintSearch search;
    search.UpdateMaxSuits(TableBuilder{}.Build().foundations);
    // Polled before each level and at every fifth node: the seventh poll comes before the second level, so
    // the thirteen moves of the table are expanded and their targets are not.
    int polls = 0;
    const auto ranked = Ranked(search, QuietTable(), [&] { return ++polls >= 7; });
    ASSERT_EQ(ranked.size(), 13U);
    for (const auto& [name, data] : ranked)
        EXPECT_EQ(data, (PriorityStepData{1, 1, 1})) << name;
    EXPECT_EQ(search.LastExploration().explored, 14U);
    EXPECT_FALSE(search.CheckEndGame()); // unexplored roads are still roads

    auto steps = testing::Must(search.ExploreAndRank(testing::Must(search.GetActiveNode()), [] { return true; }));
    EXPECT_FALSE(HintChoice::ChooseMove(search, QuietTable(), steps, testing::Must(search.GetActiveNode())).found);
}

PriorityStep Step(std::int32_t depth, std::int32_t priority, std::int32_t group, std::int32_t currentGroup = 2,
                  std::int32_t secondDepth = 0)
{
    return {Bridge{static_cast<NodeId>(depth * 100 + priority * 10 + currentGroup), 0, false},
            {depth, priority, group},
            secondDepth,
            currentGroup};
}

TEST(Ranking, StepsSortByGroupDepthValuePileAndStockDistance)
{
    std::vector<PriorityStep> steps{Step(3, 1, 1),       Step(1, 9, 2),       Step(0, 3, 2), Step(0, 7, 2, 1),
                                    Step(0, 7, 2, 3, 5), Step(0, 7, 2, 3, 2), Step(0, 6, 2)};
    HintChoice::SortSteps(steps);
    std::vector<PriorityStepData> order;
    std::vector<std::pair<std::int32_t, std::int32_t>> ties;
    for (const auto& step : steps)
    {
        order.push_back(step.data);
        ties.emplace_back(step.currentGroup, step.secondDepth);
    }
    const std::vector<PriorityStepData> expected{{0, 7, 2}, {0, 7, 2}, {0, 7, 2}, {0, 6, 2},
                                                 {0, 3, 2}, {1, 9, 2}, {3, 1, 1}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(ties[0], std::pair(3, 2));
    EXPECT_EQ(ties[1], std::pair(3, 5));
    EXPECT_EQ(ties[2], std::pair(1, 0));
}

} // namespace
} // namespace game
