#pragma once

#include "game/model/Card.h"

#include <cstdint>

namespace game
{

/// The card byte: suit index × 14 + rank, with suit index Hearts 0, Diamonds 1, Spades 2, Clubs 3. So Hearts
/// are 1 to 13, Diamonds 15 to 27, Spades 29 to 41 and Clubs 43 to 55, and every byte below 28 is red.
class DeckHelper
{
public:
    static constexpr int suitCount = 4;
    static constexpr int bytesPerSuit = 14;

    /// A card whose suit is none of the four gets 56 + rank.
    static std::uint8_t CardToByte(const Card& card);
    static std::uint8_t CardToByte(int suitIndex, int rank);
    /// Any value other than the four flags gives 4.
    static int SuitIndex(Suit suit);
    /// Throws `std::out_of_range` ("Bad suit index = {0}") outside 0 to 3.
    static Suit SuitValue(int suitIndex);
    static Card ByteToCard(std::uint8_t cardByte);

    static constexpr int SuitIndexOf(std::uint8_t cardByte) { return cardByte / bytesPerSuit; }
    static constexpr int RankOf(std::uint8_t cardByte) { return cardByte % bytesPerSuit; }
    static constexpr bool IsRed(std::uint8_t cardByte) { return cardByte < 2 * bytesPerSuit; }
};

} // namespace game
