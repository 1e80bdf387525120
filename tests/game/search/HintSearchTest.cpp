/*
 * Checks the hint search around its edges: position keys, early stops, the memory budget, reuse of
 * explored positions and disposal while a worker is running. Most tests take a table from the
 * worked cases, make it the active node, explore from there and look at LastExploration or the
 * ranked steps. The two constant callbacks stand for a search that is never stopped and one
 * stopped at its first poll.
 */
#include "game/search/HintSearch.h"

#include "game/search/HintChoice.h"
#include "game/search/PositionCodec.h"
#include "game/support/DealReplay.h"
#include "game/support/Must.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace game
{
namespace
{

using testing::DealReplay;

const auto never = [] { return false; };
const auto always = [] { return true; };

// Picks a worked case by the number of positions it explores, so callers can ask for a long
// search; a count that is not in the file throws.
testing::HintCase LineExploring(std::size_t explored)
{
    for (const auto& line : testing::ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt"))
        if (line.explored == explored)
            return line;
    throw std::runtime_error("no such line");
}

// Leaves the search out of the replay, so the tests that use it start without raised suit maxima.
DealReplay Played(const testing::HintCase& line)
{
    DealReplay replay(line.seed);
    replay.Play(line.moves);
    return replay;
}

TEST(HintSearch, TheTableAndItsNodeGiveOneKeyEmptyColumnsIncluded)
{
    TableSnapshot table;
    for (std::uint8_t rank = 1; rank <= 3; ++rank)
        table.foundations[2].push_back({{rank, Suit::Hearts}, true});
    table.columns[1] = {{{9, Suit::Hearts}, false}, {{3, Suit::Clubs}, true}};
    // The other 47 cards go face down into the stock, which makes the table a full deck of 52.
    for (std::uint8_t rank = 1; rank <= 13; ++rank)
        for (const auto suit : {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades})
            if (const Card card(rank, suit);
                !(suit == Suit::Hearts && (rank <= 3 || rank == 9)) && !(suit == Suit::Clubs && rank == 3))
                table.stock.push_back({card, false});
    const auto key = PositionCodec::TableKey(table);
    // Hearts come first in the key although their pile is the third. The seven column groups
    // follow: 09 and 45 are the bytes of the 9 of Hearts and the 3 of Clubs (14 * 3 + 3 = 45), and
    // an empty column is still written as 00.
    EXPECT_TRUE(key.starts_with("03000000.00.010945.00.00.00.00.00.")) << key;
    HintSearch search;
    EXPECT_EQ(search.UpdateActiveNode(table).GetKey(), key);
}

TEST(HintSearch, AStopBeforeTheFirstLevelStillRanksTheMovesKnownToBeGood)
{
    for (const auto& line : testing::ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt"))
    {
        // Only cases whose hint needed a single position can be expected to give the same hint
        // when stopped at once.
        if (line.explored != 1)
            continue;
        SCOPED_TRACE(line.seed);
        HintSearch search;
        auto replay = DealReplay(line.seed);
        replay.Play(line.moves, [&](const TableSnapshot& table) { search.UpdateMaxSuits(table.foundations); });
        const auto node = search.UpdateActiveNode(replay.Table());
        auto steps = testing::Must(search.ExploreAndRank(node, always));
        EXPECT_EQ(search.LastExploration().end, ExplorationEnd::Stopped);
        EXPECT_EQ(DealReplay::Describe(HintChoice::ChooseMove(search, replay.Table(), steps, node)), line.hint);
    }
}

TEST(HintSearch, TheMemoryBudgetEndsTheExplorationAndFullPositionsGoBeforeTheNextHint)
{
    const auto line = LineExploring(26351);
    const auto replay = Played(line);
    // 3 MiB, too little for the 26351 positions this case explores when it is not limited.
    constexpr std::size_t budget = std::size_t{3} << 20;
    HintSearch search(SearchBudget{budget});
    const auto node = search.UpdateActiveNode(replay.Table());
    const auto steps = testing::Must(search.ExploreAndRank(node, never));
    EXPECT_EQ(search.LastExploration().end, ExplorationEnd::MemoryFull);
    EXPECT_LT(search.LastExploration().explored, line.explored);
    // Running out of memory still has to leave a ranking of what was explored so far.
    EXPECT_FALSE(steps.empty());
    EXPECT_LE(search.Bytes(), budget);
    EXPECT_GE(search.Bytes(), budget / 2);

    // The table is the same as before, so the fall in size comes from dropping kept positions and
    // not from a smaller game.
    search.UpdateActiveNode(replay.Table());
    EXPECT_LT(search.Bytes(), budget / 2);
}

TEST(HintSearch, KeptPositionsServeTheNextHint)
{
    const auto line = LineExploring(26351);
    const auto replay = Played(line);
    HintSearch search;
    const auto node = search.UpdateActiveNode(replay.Table());
    const auto first = testing::Must(search.ExploreAndRank(node, never));
    // The second search starts from a node fetched again for the same table.
    const auto again = testing::Must(search.ExploreAndRank(search.UpdateActiveNode(replay.Table()), never));
    EXPECT_EQ(search.LastExploration().explored, line.explored); // the same walk, over kept positions
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t index = 0; index < first.size(); ++index)
        EXPECT_EQ(first[index].data, again[index].data);
}

TEST(HintSearch, DisposingStopsARunningWorkerBeforeFreeingAndItAnswersNothing)
{
    const auto replay = Played(LineExploring(26351));
    HintSearch search;
    const auto node = search.UpdateActiveNode(replay.Table());
    std::atomic<bool> started{false};
    std::atomic<bool> disposing{false};
    // Starts out holding a value, so finding it empty at the end proves that the worker stored an
    // empty answer.
    std::optional<std::vector<PriorityStep>> result{std::vector<PriorityStep>{}};
    std::thread worker([&] {
        result = search.ExploreAndRank(node, [&] {
            started = true;
            // Holds the worker inside its poll until disposal is about to begin. The poll then
            // returns false, so it is not what ends the search.
            while (!disposing)
                std::this_thread::yield();
            return false;
        });
    });
    // Makes sure that the worker is inside the search before it is disposed.
    while (!started)
        std::this_thread::yield();
    // Has to come before Dispose: if that waits for the worker, a worker still spinning in its
    // poll would never finish.
    disposing = true;
    search.Dispose();
    // The result is a plain variable written by the worker, so it may be read only after the join.
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_FALSE(search.GetActiveNode());
    // A node from before the disposal gets no answer either.
    EXPECT_FALSE(search.ExploreAndRank(node, never));
}

} // namespace
} // namespace game
