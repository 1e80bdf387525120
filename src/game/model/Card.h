#pragma once

#include "game/model/Suit.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace foundation
{
class BinaryReader;
class BinaryWriter;
} // namespace foundation

namespace game
{

/// A card value: rank 1 (Ace) to 13 (King), suit and colour.
struct Card
{
    std::uint8_t rank = 0;
    Suit suit = Suit::Hearts;
    CardColor color = CardColor::Red;

    constexpr Card() = default;
    constexpr Card(std::uint8_t cardRank, Suit cardSuit, CardColor cardColor)
        : rank(cardRank), suit(cardSuit), color(cardColor)
    {
    }
    /// The colour that belongs to the suit.
    constexpr Card(std::uint8_t cardRank, Suit cardSuit) : Card(cardRank, cardSuit, ColorOf(cardSuit)) {}

    friend constexpr bool operator==(const Card&, const Card&) = default;

    /// The key of the card's face picture, "Hearts.12" for the Queen of Hearts.
    [[nodiscard]] std::string GetShortSpriteName() const;
    /// "Hearts.12.Red".
    [[nodiscard]] std::string GetSpriteName() const;
    [[nodiscard]] std::string ToString() const { return GetSpriteName(); }

    /// The saved record: a version byte 0, the rank byte, the suit and the colour as 32-bit integers.
    static constexpr std::size_t RecordSize = 10;
    void Save(foundation::BinaryWriter& writer) const;
    /// Reads a record whole; the version byte is read and ignored.
    void Load(foundation::BinaryReader& reader);
};

} // namespace game
