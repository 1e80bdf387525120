#pragma once

#include <array>
#include <cstdint>

namespace game
{

/// One position of the hint search in 64 bytes: for each card, what lies under it. Cards are indexed by suit
/// index × 13 + rank − 1, which keeps the order of their card bytes. The column tops and foundation heights
/// follow from `below`; they are kept so that moves are found without a scan. Two positions are the same
/// exactly when their bytes are.
struct PackedPosition
{
private:
    // Division by 13 is the hottest arithmetic of the search; these tables spare it.
    static constexpr auto suitTable = [] {
        std::array<std::uint8_t, 52> table{};
        for (std::size_t card = 0; card < table.size(); ++card)
            table[card] = static_cast<std::uint8_t>(card / 13);
        return table;
    }();
    static constexpr auto rankTable = [] {
        std::array<std::uint8_t, 52> table{};
        for (std::size_t card = 0; card < table.size(); ++card)
            table[card] = static_cast<std::uint8_t>(card % 13 + 1);
        return table;
    }();

public:
    static constexpr int cardCount = 52;
    static constexpr int columnCount = 7;
    static constexpr int suitCount = 4;
    static constexpr int ranksPerSuit = 13;

    /// Values of `below`: a card index, the bottom of column c, the free cards or a foundation; a card lying
    /// face down carries `faceDown` as well.
    static constexpr std::uint8_t columnBase = 52;
    static constexpr std::uint8_t freeCell = 59;
    static constexpr std::uint8_t foundation = 60;
    static constexpr std::uint8_t faceDown = 0x80;
    static constexpr std::uint8_t placeMask = 0x7F;
    static constexpr std::uint8_t noCard = 0xFF;

    std::array<std::uint8_t, cardCount> below{};
    std::array<std::uint8_t, columnCount> tops{}; // the top card of each column, `noCard` when empty
    std::array<std::uint8_t, suitCount> suits{};  // foundation height by suit index
    std::uint8_t unused = 0;

    static constexpr int SuitOf(int card) { return suitTable[static_cast<std::size_t>(card)]; }
    static constexpr int RankOf(int card) { return rankTable[static_cast<std::size_t>(card)]; }
    static constexpr bool IsRed(int card) { return card < 2 * ranksPerSuit; }
    static constexpr int CardOf(int suit, int rank) { return suit * ranksPerSuit + rank - 1; }
    static constexpr std::uint8_t ToByte(int card)
    {
        return static_cast<std::uint8_t>(SuitOf(card) * 14 + RankOf(card));
    }
    static constexpr int FromByte(std::uint8_t cardByte) { return CardOf(cardByte / 14, cardByte % 14); }

    [[nodiscard]] constexpr bool IsFree(int card) const { return below[static_cast<std::size_t>(card)] == freeCell; }
    [[nodiscard]] constexpr bool IsWon() const { return suits == std::array<std::uint8_t, suitCount>{13, 13, 13, 13}; }

    friend bool operator==(const PackedPosition&, const PackedPosition&) = default;
};

static_assert(sizeof(PackedPosition) == 64, "a position fills one cache line");

} // namespace game
