#include "app/MonkeyMoves.h"

#include "game/model/CardNotation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace app
{
namespace
{

using game::TableCard;

/// A pile from words such as "-13s 5h 4c": a leading "-" for a face-down card.
std::vector<TableCard> Pile(const std::string& words)
{
    std::vector<TableCard> pile;
    std::istringstream stream(words);
    for (std::string word; stream >> word;)
    {
        const bool down = word.front() == '-';
        pile.push_back({*game::CardNotation::Parse(down ? word.substr(1) : word), !down});
    }
    return pile;
}

/// Each move as "card from>to worth".
std::vector<std::string> Written(const std::vector<MonkeyMove>& moves)
{
    std::vector<std::string> written;
    for (const auto& move : moves)
        written.push_back(game::CardNotation::Text(move.card) + " " + move.from + ">" + move.to + " " +
                          std::to_string(move.worth));
    return written;
}

TEST(MonkeyMoves, FollowTheRulesAndPutWhatHelpsFirst)
{
    game::TableSnapshot table;
    table.foundations[0] = Pile("1h");
    table.columns[0] = Pile("-9c 2h");      // to the foundation, turning a card up
    table.columns[1] = Pile("-4s 8d 7c");   // the run from 8d turns a card up on 9s
    table.columns[2] = Pile("9s");          // alone: it may go nowhere, for no red 10 is on top
    table.columns[3] = Pile("");            // takes a King only
    table.columns[4] = Pile("-5d 13c");     // the King moves to the empty column, turning a card up
    table.columns[5] = Pile("8h");          // takes 7c for nothing; goes on 9s to free its column for 13c
    table.columns[6] = Pile("-3c -2c 12s"); // neither gives nor takes
    table.waste = Pile("6s 6d");            // the top goes on 7c, the one under it is out of reach
    table.stock = Pile("-1c");
    EXPECT_EQ(Written(MonkeyMoves::Of(table)),
              (std::vector<std::string>{"2h c0>f0 70", "8d c1>c2 30", "13c c4>c3 30", "6d waste>c1 20", "8h c5>c2 10",
                                        "7c c1>c5 0"}));
}

TEST(MonkeyMoves, AColumnIsFreedOnlyForAWaitingKingAndAFoundationCardComesBackAtACost)
{
    game::TableSnapshot table;
    table.foundations[0] = Pile("1c 2c 3c 4c");
    table.columns[0] = Pile("5h");
    table.columns[1] = Pile("6s");
    table.columns[2] = Pile("5d");
    EXPECT_EQ(Written(MonkeyMoves::Of(table)),
              (std::vector<std::string>{"5h c0>c1 0", "5d c2>c1 0", "4c f0>c0 -10", "4c f0>c2 -10"}));
    table.columns[3] = Pile("-7s 13h"); // a King over a hidden card, and no column free for it
    table.columns[4] = Pile("-2s 11s");
    table.columns[5] = Pile("-2d 11c");
    table.columns[6] = Pile("-3s 11d");
    EXPECT_EQ(Written(MonkeyMoves::Of(table)),
              (std::vector<std::string>{"5h c0>c1 10", "5d c2>c1 10", "4c f0>c0 -10", "4c f0>c2 -10"}));
}

} // namespace
} // namespace app
