/*
 * Builds a card's two sprite keys and writes and reads its fixed binary record; `Save` and `Load`
 * must keep the same field order.
 */
#include "game/model/Card.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

#include <fmt/format.h>

namespace game
{

std::string Card::GetShortSpriteName() const
{
    // fmt prints a `std::uint8_t` as a number, so rank 12 appears as "12" and not as a character.
    return fmt::format("{}.{}", NameOf(suit), rank);
}

std::string Card::GetSpriteName() const
{
    return fmt::format("{}.{}.{}", NameOf(suit), rank, NameOf(color));
}

void Card::Save(foundation::BinaryWriter& writer) const
{
    writer.WriteByte(0);
    writer.WriteByte(rank);
    writer.Write(static_cast<std::int32_t>(suit));
    writer.Write(static_cast<std::int32_t>(color));
}

void Card::Load(foundation::BinaryReader& reader)
{
    reader.ReadByte();
    rank = reader.ReadByte();
    suit = static_cast<Suit>(reader.ReadInt32());
    color = static_cast<CardColor>(reader.ReadInt32());
}

} // namespace game
