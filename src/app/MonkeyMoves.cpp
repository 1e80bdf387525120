/*
 * Turns a table snapshot into a list of legal moves, sorted by worth. `Of` picks the cards that
 * may lead a move, `FromRun` tries each, with the cards above it, on the foundations and columns
 * by asking `PlacementRules`, and `Worth` scores what they accept. Only the snapshot is read, so
 * the moves hold just as long as the table stays as it was.
 */
#include "app/MonkeyMoves.h"

#include "game/rules/PlacementRules.h"

#include <algorithm>
#include <string>

namespace app
{

namespace
{

using game::PlacementRules;
using game::TableCard;

// `Monkey::Move` plays the front move only when its worth is above 0, so the signs matter as well
// as the order. A card from the foundation comes back only as a random move.
constexpr int ToFoundation = 40;
constexpr int TurnsUp = 30;
constexpr int FromWaste = 20;
constexpr int FreesColumnForKing = 10;
constexpr int FromFoundation = -10;

std::vector<game::Card> Run(const std::vector<TableCard>& pile, std::size_t index)
{
    std::vector<game::Card> run;
    for (auto i = index; i < pile.size(); ++i)
        run.push_back(pile[i].card);
    return run;
}

// Null stands for an empty pile and is handed to the placement rules as such. Otherwise the
// pointer reaches into the snapshot.
const game::Card* Top(const std::vector<TableCard>& pile)
{
    return pile.empty() ? nullptr : &pile.back().card;
}

} // namespace

std::vector<MonkeyMove> MonkeyMoves::Of(const game::TableSnapshot& table)
{
    std::vector<MonkeyMove> moves;
    // The emptiness test must come first, as `size() - 1` would wrap round on an empty pile.
    if (!table.waste.empty())
        FromRun(table, {table.waste, "waste"}, table.waste.size() - 1, moves);
    for (std::size_t i = 0; i < table.foundations.size(); ++i)
        if (!table.foundations[i].empty())
            FromRun(table, {table.foundations[i], "f" + std::to_string(i)}, table.foundations[i].size() - 1, moves);
    // Each face-up card leads a run of its own, so part of a run can move as well as the whole.
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        for (std::size_t index = 0; index < table.columns[i].size(); ++index)
            if (table.columns[i][index].faceUp)
                FromRun(table, {table.columns[i], "c" + std::to_string(i)}, index, moves);
    // The stable sort keeps equal moves in the order found, so the same table gives the same list
    // and a seed repeats its game.
    std::ranges::stable_sort(moves, [](const auto& a, const auto& b) { return a.worth > b.worth; });
    return moves;
}

/// The moves of the run from `index` up: to each foundation that takes it, then to each other column.
void MonkeyMoves::FromRun(const game::TableSnapshot& table, const Source& source, std::size_t index,
                          std::vector<MonkeyMove>& moves)
{
    const auto run = Run(source.pile, index);
    for (std::size_t i = 0; i < table.foundations.size(); ++i)
    {
        const auto& foundation = table.foundations[i];
        const auto* bottom = foundation.empty() ? nullptr : &foundation.front().card;
        // A card already on a foundation is not offered to another one, which would gain nothing.
        if (source.name[0] != 'f' && PlacementRules::FoundationAccepts(bottom, Top(foundation), run))
            moves.push_back({run.front(), source.name, "f" + std::to_string(i), Worth(table, source, index, true)});
    }
    for (std::size_t i = 0; i < table.columns.size(); ++i)
    {
        const auto name = "c" + std::to_string(i);
        if (name != source.name && PlacementRules::ColumnAccepts(Top(table.columns[i]), run))
            moves.push_back({run.front(), source.name, name, Worth(table, source, index, false)});
    }
}

// At most one bonus joins the base: a column card going to a foundation and uncovering a hidden
// one gets 40 + 30 = 70, the waste's card 40 + 20 = 60, and a waste card to a column 20.
int MonkeyMoves::Worth(const game::TableSnapshot& table, const Source& source, std::size_t index, bool toFoundation)
{
    if (source.name[0] == 'f')
        return FromFoundation;
    const bool turnsUp = source.name[0] == 'c' && index > 0 && !source.pile[index - 1].faceUp;
    int worth = toFoundation ? ToFoundation : 0;
    if (turnsUp)
        worth += TurnsUp;
    else if (source.name == "waste")
        worth += FromWaste;
    else if (source.name[0] == 'c' && index == 0 && source.pile[0].card.rank != PlacementRules::king &&
             KingWaits(table))
        worth += FreesColumnForKing;
    return worth;
}

/// A King that an empty column would help: on top of the waste, or a column's first face-up card over hidden ones.
bool MonkeyMoves::KingWaits(const game::TableSnapshot& table)
{
    if (!table.waste.empty() && table.waste.back().card.rank == PlacementRules::king)
        return true;
    return std::ranges::any_of(table.columns, [](const auto& column) {
        const auto first = std::ranges::find_if(column, [](const TableCard& card) { return card.faceUp; });
        // The test against `end` guards the dereference; a King at `begin` has no hidden cards
        // under it to free.
        return first != column.end() && first != column.begin() && first->card.rank == PlacementRules::king;
    });
}

} // namespace app
