#pragma once

#include "game/model/Card.h"

#include <array>
#include <vector>

namespace game
{

/// One card of a pile as the table shows it.
struct TableCard
{
    Card card;
    bool faceUp = true;
};

/// The thirteen piles of the table as plain values, each listed bottom first. The game controller fills it
/// from its piles whenever the search or the hint lookups need the table.
struct TableSnapshot
{
    static constexpr int foundationCount = 4;
    static constexpr int columnCount = 7;

    std::array<std::vector<TableCard>, foundationCount> foundations;
    std::array<std::vector<TableCard>, columnCount> columns;
    std::vector<TableCard> waste;
    std::vector<TableCard> stock;
};

} // namespace game
