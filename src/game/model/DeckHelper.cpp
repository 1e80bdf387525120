/*
 * Packs a card into one byte and unpacks it again, using a suit order of its own.
 */
#include "game/model/DeckHelper.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace game
{

namespace
{
// Both red suits come first, which `IsRed` relies on; this is not the order used by `Deck`.
constexpr std::array<Suit, DeckHelper::suitCount> suitsByIndex{Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs};
}

std::uint8_t DeckHelper::CardToByte(const Card& card)
{
    return CardToByte(SuitIndex(card.suit), card.rank);
}

std::uint8_t DeckHelper::CardToByte(int suitIndex, int rank)
{
    return static_cast<std::uint8_t>(suitIndex * bytesPerSuit + rank);
}

int DeckHelper::SuitIndex(Suit suit)
{
    for (int index = 0; index < suitCount; ++index)
        if (suitsByIndex[static_cast<std::size_t>(index)] == suit)
            return index;
    return suitCount;
}

Suit DeckHelper::SuitValue(int suitIndex)
{
    if (suitIndex < 0 || suitIndex >= suitCount)
        throw std::out_of_range(fmt::format("Bad suit index = {0}", suitIndex));
    return suitsByIndex[static_cast<std::size_t>(suitIndex)];
}

Card DeckHelper::ByteToCard(std::uint8_t cardByte)
{
    // Byte 40 gives suit index 40 / 14 = 2 and rank 40 % 14 = 12, the Queen of Spades. Colour is
    // not stored, so it comes from the suit; bytes from 56 up make `SuitValue` throw.
    return {static_cast<std::uint8_t>(RankOf(cardByte)), SuitValue(SuitIndexOf(cardByte))};
}

} // namespace game
