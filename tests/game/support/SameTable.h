#pragma once

#include "game/model/TableSnapshot.h"

#include <algorithm>

namespace game::testing
{

/// Whether two tables hold the same cards, the same side up, in the same places.
inline bool SameTable(const TableSnapshot& a, const TableSnapshot& b)
{
    const auto same = [](const std::vector<TableCard>& x, const std::vector<TableCard>& y) {
        return std::ranges::equal(
            x, y, [](const TableCard& p, const TableCard& q) { return p.card == q.card && p.faceUp == q.faceUp; });
    };
    return same(a.stock, b.stock) && same(a.waste, b.waste) && std::ranges::equal(a.columns, b.columns, same) &&
           std::ranges::equal(a.foundations, b.foundations, same);
}

} // namespace game::testing
