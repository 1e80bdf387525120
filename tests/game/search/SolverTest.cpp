/*
 * Runs the solver on two built tables and one replayed deal, under a clock that stands still so
 * that elapsed time cannot sway a result. The first tests compare the steps it finds with the one
 * short answer each table allows. The last one applies and undoes single steps and compares
 * position hashes, which is what a search relies on when it backs out of a move.
 */
#include "game/search/Solver.h"

#include "game/support/TableBuilder.h"

#include <gtest/gtest.h>

namespace game
{
namespace
{

using testing::DealReplay;
using testing::TableBuilder;

class StillClock : public engine::IClock
{
public:
    [[nodiscard]] double Monotonic() const override { return 0; }
    [[nodiscard]] engine::DateTime UtcNow() const override { return {}; }
    [[nodiscard]] std::chrono::minutes UtcOffset() const override { return {}; }
    [[nodiscard]] std::uint64_t RandomSeed() override { return 0; }
};

const StillClock still;

TEST(Solver, AMoveThatTurnsUpACardIsTheAnswerAtOnce)
{
    TableBuilder builder;
    // The Queen of Clubs covers a face-down King of Hearts and fits the King of Diamonds in the
    // next column, so a single move turns a card up.
    builder.columns[0] = {"-13h", "12c"};
    builder.columns[1] = {"13d"};
    Solver solver(builder.Build(), still);
    solver.Solve(false);
    ASSERT_EQ(solver.FoundSteps().size(), 1U);
    const auto& step = solver.FoundSteps().front();
    EXPECT_EQ(step.cards.front()->origin, Card(12, Suit::Clubs));
    EXPECT_EQ(step.openingCard->origin, Card(13, Suit::Hearts));
    EXPECT_EQ(step.container->origin, (PileRef{PileKind::Column, 1}));
    EXPECT_TRUE(solver.Solved());
    EXPECT_EQ(step.ToString(), "cards[0] = 2.12 - from Column0 - to Column1");
}

/// Every column full and face down below its top, the foundations at their Twos, and one card in the stock
/// that fits the first column: the only move of the table.
TableSnapshot OnlyTheStockMoves()
{
    // No top fits on another. The four Kings have no empty column to go to, and 11h, 9h and 7d
    // would need a black Queen, Ten or Eight. The Eight of Spades from the stock fits 9h, and 7d
    // can follow onto it.
    const std::vector<std::string> tops{"9h", "13h", "13d", "13s", "13c", "11h", "7d"};
    TableSnapshot table;
    std::size_t next = 0;
    for (const auto suit : {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs})
    {
        for (std::uint8_t rank = 1; rank <= 2; ++rank)
            table.foundations[next % 4].push_back({{rank, suit}, true});
        // The seven tops and the stock card are left out, so no card appears twice: 44 - 8 = 36
        // cards go round the columns face down, six to the first and five to each other one.
        for (std::uint8_t rank = 3; rank <= 13; ++rank)
            if (const auto name = DealReplay::CardText({rank, suit});
                std::ranges::count(tops, name) == 0 && name != "8s")
                table.columns[next++ % 7].push_back({{rank, suit}, false});
    }
    // The tops go on last, because the back of a column is its top. Each one covers a face-down
    // card, so moving it away turns one up.
    for (std::size_t column = 0; column < tops.size(); ++column)
        table.columns[column].push_back({DealReplay::ParseCard(tops[column]), true});
    table.stock.push_back({DealReplay::ParseCard("8s"), false});
    return table;
}

TEST(Solver, AStockMoveAnswersWhenStockMovesCountElseTheSearchGoesDeeper)
{
    const auto table = OnlyTheStockMoves();
    Solver withPriority(table, still);
    ASSERT_EQ(withPriority.GetAvailableSteps().size(), 1U);
    // With the flag set, the stock move is enough of an answer although it turns up no card in a
    // column.
    withPriority.Solve(true);
    ASSERT_EQ(withPriority.FoundSteps().size(), 1U);
    EXPECT_EQ(withPriority.FoundSteps().front().from->origin.kind, PileKind::Stock);

    // Otherwise the search looks deeper: the Eight opens room for the Seven, which turns up a card.
    Solver without(table, still);
    without.Solve(false);
    ASSERT_EQ(without.FoundSteps().size(), 2U);
    EXPECT_EQ(without.FoundSteps()[0].cards.front()->origin, Card(8, Suit::Spades));
    EXPECT_EQ(without.FoundSteps()[1].cards.front()->origin, Card(7, Suit::Diamonds));
    EXPECT_NE(without.FoundSteps()[1].openingCard, nullptr);
    // After the search the hash equals that of a fresh solver on the same table, so the steps
    // tried on the way were all taken back.
    EXPECT_EQ(without.CalculateCurrentHashField(), Solver(table, still).CalculateCurrentHashField());
}

TEST(Solver, UndoingAStepRestoresThePosition)
{
    DealReplay replay(28);
    replay.Play("S3");
    Solver solver(replay.Table(), still);
    const auto before = solver.CalculateCurrentHashField();
    // The steps are listed for the starting position, so each is undone before the next is tried;
    // otherwise the next would run on a table it was not listed for.
    for (const auto& step : solver.GetAvailableSteps())
    {
        solver.DoStep(step);
        // Without this check a DoStep that changed nothing would pass the comparison after the
        // undo.
        EXPECT_NE(solver.CalculateCurrentHashField(), before) << step.ToString();
        solver.UndoStep(step);
        EXPECT_EQ(solver.CalculateCurrentHashField(), before) << step.ToString();
    }
    EXPECT_GT(solver.Searches(), 0);
}

} // namespace
} // namespace game
