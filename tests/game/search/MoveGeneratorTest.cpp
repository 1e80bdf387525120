/*
 * Checks the moves generated from a packed position: their hashes, their flags, their order and
 * which ones are left out. The first test runs over the tables of the worked cases and goes two
 * moves deep, while the others build small tables by hand and compare moves by name, such as
 * "13d>c2". MovesOf packs a table and collects what the generator hands to its callback, and
 * NamesOf drops the flags.
 */
#include "game/search/MoveGenerator.h"

#include "game/search/PositionCodec.h"
#include "game/support/DealReplay.h"
#include "game/support/MoveNames.h"
#include "game/support/TableBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace game
{
namespace
{

struct Move
{
    std::string name;
    std::uint8_t flags;
};

// Keeps the moves in the order in which they are generated, which the last test depends on.
std::vector<Move> MovesOf(const TableSnapshot& table)
{
    const auto position = PositionCodec::FromTable(table);
    std::vector<Move> moves;
    MoveGenerator::Generate(position, PositionHash::Of(position), [&](const GeneratedMove& move) {
        moves.push_back({testing::MoveName(move.target, move.moveCard), move.flags});
    });
    return moves;
}

std::vector<std::string> NamesOf(const std::vector<Move>& moves)
{
    std::vector<std::string> names;
    for (const auto& move : moves)
        names.push_back(move.name);
    return names;
}

/// Over every worked table and the positions one move on: the incremental hash is the target's full hash,
/// and a packed position reads back to the key the table gives.
TEST(MoveGenerator, TargetsCarryTheirOwnHashAndKeysReadBackFromTheTable)
{
    std::size_t checked = 0;
    for (const auto& line : testing::ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt"))
    {
        testing::DealReplay replay(line.seed);
        replay.Play(line.moves);
        const auto position = PositionCodec::FromTable(replay.Table());
        ASSERT_EQ(PositionCodec::Decode(position).GetKey(), PositionCodec::TableKey(replay.Table()));
        // The second level starts from the hash the first move carries, so hashes are checked when
        // built upon one another and not only from a fresh start.
        MoveGenerator::Generate(position, PositionHash::Of(position), [&](const GeneratedMove& first) {
            ASSERT_EQ(first.hash, PositionHash::Of(first.target));
            MoveGenerator::Generate(first.target, first.hash, [&](const GeneratedMove& second) {
                ASSERT_EQ(second.hash, PositionHash::Of(second.target));
                ++checked;
            });
        });
    }
    // Guards against a run in which the loops produced almost nothing to compare.
    EXPECT_GT(checked, 1000U);
}

TEST(MoveGenerator, AKingLeavesForAnEmptyColumnOnlyFromAboveOtherCards)
{
    // Cards not named here end up on the foundations, which is why the Queens of Hearts and Spades
    // and the King of Clubs can come back below.
    testing::TableBuilder builder;
    builder.columns[0] = {"13s"};
    builder.columns[1] = {"-13h", "13d"};
    const auto moves = MovesOf(builder.Build());
    const auto names = NamesOf(moves);
    // Columns 2 to 6 are empty, and the King is offered to each of them once.
    for (int column = 2; column < 7; ++column)
        EXPECT_EQ(std::ranges::count(names, "13d>c" + std::to_string(column)), 1) << column;
    // This King is alone in its column, so moving it would only swap one empty column for another.
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("13s>c"); }), 0);
    // The King leaves a covered card behind, so its moves carry the flag for turning one up
    // besides the bridge flag.
    for (const auto& move : moves)
        if (move.name.starts_with("13d>"))
            EXPECT_EQ(move.flags, goodBridgeFlag | turnsUpFlag) << move.name;
    // Foundation tops of rank 3 and more come back to the columns; Kings of the foundations go to empty ones.
    EXPECT_EQ(std::ranges::count(names, "12h>c0"), 1);
    // A black Queen goes on the red King in column 1, just as the red one above goes on the black
    // King in column 0.
    EXPECT_EQ(std::ranges::count(names, "12s>c1"), 1);
    EXPECT_EQ(std::ranges::count(names, "13c>c6"), 1);
}

TEST(MoveGenerator, FoundationsOfOneOrTwoCardsGiveNothingBack)
{
    testing::TableBuilder builder;
    builder.columns[0] = {"3s"};
    builder.columns[1] = {"4c"};
    // With these in the stock, the foundations hold Hearts and Spades up to 2 and Diamonds and
    // Clubs up to 3.
    for (const auto* card :
         {"3h",  "4h",  "5h",  "6h",  "7h",  "8h",  "9h",  "10h", "11h", "12h", "13h", "4s", "5s", "6s",
          "7s",  "8s",  "9s",  "10s", "11s", "12s", "13s", "4d",  "5d",  "6d",  "7d",  "8d", "9d", "10d",
          "11d", "12d", "13d", "5c",  "6c",  "7c",  "8c",  "9c",  "10c", "11c", "12c", "13c"})
        builder.stock.emplace_back(card);
    const auto names = NamesOf(MovesOf(builder.Build()));
    // The 2 of Hearts would fit on the 3 of Spades, but its foundation is only two cards high; the
    // 3 of Diamonds tops three cards and may return.
    EXPECT_EQ(std::ranges::count(names, "2h>c0"), 0);
    EXPECT_EQ(std::ranges::count(names, "3d>c1"), 1);
    // Free cards go to their foundation first, then to the columns, lowest card first.
    const std::vector<std::string> expectedStart{"3d>c1", "3h>f", "3h>c1", "13h>c2"};
    // The return from a foundation comes first, then the free 3 of Hearts to its foundation and to
    // the black 4, then the King to the first empty column.
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 4), expectedStart);
}

} // namespace
} // namespace game
