#pragma once

namespace game
{

enum class PileKind
{
    None,
    Stock,
    Waste,
    Foundation,
    Column,
};

/// One pile of the table: its kind and, for foundations and columns, its index.
struct PileRef
{
    PileKind kind = PileKind::None;
    int index = 0;

    friend bool operator==(const PileRef&, const PileRef&) = default;
};

} // namespace game
