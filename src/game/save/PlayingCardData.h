#pragma once

#include "game/model/TableSnapshot.h"

#include <cstddef>
#include <cstdint>

namespace foundation
{
class BinaryReader;
class BinaryWriter;
} // namespace foundation

namespace game
{

/// A card of a saved pile: the card and whether it lies face up.
using PlayingCardData = TableCard;

/// The saved form of a card of a pile: a version byte 0, the face-up flag, then the card's own record.
struct PlayingCardRecord
{
    static constexpr std::uint8_t VERSION = 0;
    static constexpr std::size_t Size = 12;

    static void Save(foundation::BinaryWriter& writer, const PlayingCardData& card);
    static PlayingCardData Load(foundation::BinaryReader& reader);
};

} // namespace game
