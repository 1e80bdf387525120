/*
 * Plays recorded lines of moves onto dealt tables and checks the hints a searcher finds for them
 * while frames go on. Each test builds a Game, which ties a frame loop, a shared searcher and a
 * replayed table together, then starts a hint or ranking task and runs frames until the task is
 * done. The outcome is compared with the hint and the count of explored positions stored with the
 * line. The later tests stop, dispose or release the searcher before its search has ended.
 */
#include "game/search/Searcher.h"

#include "game/search/HintFinder.h"
#include "game/support/DealReplay.h"
#include "game/support/Must.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace game
{
namespace
{

using testing::DealReplay;

constexpr std::chrono::milliseconds patience{50};

// The explored count serves as the key of a recorded line. The first line with that count is taken
// and an unknown count throws, so a changed count in the data file breaks the tests that name it.
testing::HintCase LineExploring(std::size_t explored)
{
    for (const auto& line : testing::ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt"))
        if (line.explored == explored)
            return line;
    throw std::runtime_error("no such line");
}

/// A worked line dealt and played, with a searcher that followed its steps.
struct Game
{
    explicit Game(const testing::HintCase& line) : replay(line.seed), hint(line.hint)
    {
        // Heights are reported after each step, not just at the end: a line may take a card back
        // off a foundation, and the best height once reached decides what a foundation move is
        // worth.
        replay.Play(line.moves, [this](const TableSnapshot& table) { searcher->UpdateMaxSuits(table.foundations); });
    }

    /// Frames until `task` is done; false after `frames` frames.
    template <typename T>
    bool RunUntilDone(engine::Task<T>& task, int frames = 600)
    {
        for (int frame = 0; frame < frames && !task.IsDone(); ++frame)
        {
            // Waiting for jobs ahead of the frame gives a long search time to get on, so the frame
            // limit is not used up in a burst while the worker is still busy.
            loop.tasks.WaitForJobs(patience);
            loop.Frame();
        }
        return task.IsDone();
    }

    // The order of these members matters: the searcher is built from `loop.tasks`, so the loop has
    // to exist before it and is destroyed after it.
    support::FrameLoop loop;
    std::shared_ptr<Searcher> searcher = std::make_shared<Searcher>(loop.tasks);
    DealReplay replay;
    std::string hint;
};

TEST(Searcher, TheHintComesFromAWorkerWhileFramesGoOn)
{
    Game game(LineExploring(26351));
    auto hint = HintFinder::FindMove(game.searcher, game.replay.Table());
    EXPECT_FALSE(hint.IsDone()); // the search starts after a frame
    game.loop.Frame();
    ASSERT_TRUE(game.RunUntilDone(hint));
    EXPECT_EQ(DealReplay::Describe(hint.Result()), game.hint);
    // The exact count shows that the worker visited as many positions as the recorded search; an
    // equal hint alone could come from a search cut short.
    EXPECT_EQ(game.searcher->Search().LastExploration().explored, 26351U);
}

TEST(Searcher, EveryWorkedLineGivesItsHintWithinTheHintBudget)
{
    for (const auto& line : testing::ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt"))
    {
        SCOPED_TRACE(line.seed);
        Game game(line);
        auto hint = HintFinder::FindMove(game.searcher, game.replay.Table());
        // A fatal assertion leaves the test body, so the first line that does not finish ends the
        // whole loop; the trace above tells which seed it was.
        ASSERT_TRUE(game.RunUntilDone(hint));
        EXPECT_EQ(DealReplay::Describe(hint.Result()), line.hint);
        // A stopped exploration still ranks what it found and may give the right hint by luck, so
        // the way it ended is checked on its own.
        EXPECT_NE(game.searcher->Search().LastExploration().end, ExplorationEnd::Stopped);
    }
}

TEST(Searcher, TheOneCardHintLooksOnlyAtThatCard)
{
    Game game(LineExploring(335)); // its hint is 9s>c1
    auto nine = HintFinder::FindMoveByCard(game.searcher, game.replay.Table(), {9, Suit::Spades});
    ASSERT_TRUE(game.RunUntilDone(nine));
    EXPECT_EQ(DealReplay::Describe(nine.Result()), "9s>c1");
    const auto& column = game.replay.Table().columns[6];
    // The deal puts seven cards in this column with the first face down. The check guards against
    // a recorded line that has emptied the column or turned that card up, which would void the
    // case below.
    ASSERT_TRUE(!column.empty() && !column.front().faceUp);
    const auto bottom = column.front().card; // face down: it cannot move
    auto stuck = HintFinder::FindMoveByCard(game.searcher, game.replay.Table(), bottom);
    ASSERT_TRUE(game.RunUntilDone(stuck));
    EXPECT_FALSE(stuck.Result().found);
}

TEST(Searcher, ABudgetOverDuringTheFirstFrameWaitStillRanksTheKnownMoves)
{
    // The recorded search explored a single position here, so its hint rests on the moves of the
    // table itself and can be expected even from a budget of 0.
    Game game(LineExploring(1));
    const auto node = game.searcher->UpdateActiveNode(game.replay.Table());
    auto steps = game.searcher->GetGoodSteps(node, 0);
    ASSERT_TRUE(game.RunUntilDone(steps));
    auto ranked = steps.Result();
    EXPECT_EQ(game.searcher->Search().LastExploration().end, ExplorationEnd::Stopped);
    const auto hint = HintChoice::ChooseMove(game.searcher->Search(), game.replay.Table(), std::move(ranked), node);
    EXPECT_EQ(DealReplay::Describe(hint), game.hint);
}

TEST(Searcher, StoppingRanksWhatWasFound)
{
    Game game(LineExploring(26351));
    const auto node = game.searcher->UpdateActiveNode(game.replay.Table());
    auto steps = game.searcher->GetGoodSteps(node, HintFinder::hintBudgetMs);
    // No frame has run yet, so the stop comes before the first position is explored. The task
    // still ends with a result, unlike after Dispose, where Result throws.
    game.searcher->StopSearching();
    ASSERT_TRUE(game.RunUntilDone(steps));
    EXPECT_FALSE(steps.Failed());
    EXPECT_EQ(game.searcher->Search().LastExploration().explored, 0U);
}

TEST(Searcher, DisposingMidSearchEndsTheHintAsCanceledNotAsALostGame)
{
    Game game(LineExploring(26351));
    auto hint = HintFinder::FindMove(game.searcher, game.replay.Table());
    game.loop.Frame(); // now on the worker
    game.searcher->Dispose();
    ASSERT_TRUE(game.RunUntilDone(hint));
    EXPECT_THROW(hint.Result(), engine::Canceled);
    // Under 1 << 20 = 1048576 bytes: disposal has to let go of the positions gathered so far, even
    // while the task object is still held.
    EXPECT_LT(game.searcher->Search().Bytes(), std::size_t{1} << 20);
}

TEST(Searcher, QuittingMidSearchStopsTheWorkerBeforeTheEngineGoes)
{
    Game game(LineExploring(26351));
    auto hint = HintFinder::FindMove(game.searcher, game.replay.Table());
    game.loop.Frame();
    game.searcher->Dispose(); // the game's dispose hooks run before the workers stop
    game.loop.tasks.Shutdown();
    // The task goes before the searcher because its flow holds a share too; after both, the
    // searcher is destroyed while the loop still exists.
    hint = {};
    game.searcher.reset();
    EXPECT_EQ(game.loop.sink.Count(engine::LogLevel::Error), 0);
}

TEST(Searcher, TheGameRecordMayDropItsSearcherMidSearch)
{
    Game game(LineExploring(26351));
    auto hint = HintFinder::FindMove(game.searcher, game.replay.Table());
    game.loop.Frame();
    // A weak pointer watches the searcher without adding a share, so `expired` tells when the last
    // real share is gone. A finished task still counts as one until it is cleared.
    std::weak_ptr<Searcher> watch = game.searcher;
    game.searcher.reset(); // the flow holds its own share and keeps it alive
    ASSERT_TRUE(game.RunUntilDone(hint));
    EXPECT_EQ(DealReplay::Describe(hint.Result()), game.hint);
    EXPECT_FALSE(watch.expired());
    hint = {};
    EXPECT_TRUE(watch.expired());
}

} // namespace
} // namespace game
