#pragma once

#include "game/model/TableSnapshot.h"
#include "game/save/GameInfoData.h"

#include <cstddef>
#include <cstdint>

namespace game
{

/// The saved game: the game record, then the stock, the waste, the seven columns and the four foundations,
/// each pile bottom card first.
struct GameData
{
    static constexpr std::uint8_t VERSION = 0;

    GameInfoData gameInfo;
    TableSnapshot table; // stock = the deck of cards, waste = the pool pile, columns, foundations = suit piles

    GameData() = default;
    /// The record of the live table and game.
    GameData(const TableSnapshot& piles, const GameInfo& info);

    static void Save(foundation::BinaryWriter& writer, const TableSnapshot& piles, const GameInfo& info);
    /// Throws `foundation::BinaryReadError` on a short record, and on a table that is not seven columns and
    /// four foundations. Bytes after the last foundation are ignored.
    static GameData Load(foundation::BinaryReader& reader);

    /// Whether the saved game can be continued: its piles hold `needCardCount` cards, and when that is a
    /// whole deck, each card once; its source is one that is saved, or daily with a readable date.
    [[nodiscard]] bool Validate(std::size_t needCardCount) const;
};

} // namespace game
