#pragma once

#include "game/search/PackedPosition.h"

#include <array>
#include <cstdint>

namespace game
{

namespace detail
{

inline constexpr int hashPlaces = 128;
static_assert(PackedPosition::foundation < 64, "a place fits in six bits");
using HashWords = std::array<std::uint64_t, static_cast<std::size_t>(PackedPosition::cardCount) * hashPlaces>;

/// splitmix64 from a fixed seed, so every run hashes alike.
constexpr HashWords MakeHashWords()
{
    HashWords result{};
    std::uint64_t state = 0x51A7E5C0FFEE1234ULL;
    for (auto& word : result)
    {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t mixed = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
        word = mixed ^ (mixed >> 31);
    }
    return result;
}

inline constexpr HashWords hashWords = MakeHashWords();

} // namespace detail

/// A Zobrist hash over (card, what lies under it): a move changes one or two cards, so its target's hash is
/// the source's with two or four words toggled. The words are fixed at compile time.
class PositionHash
{
public:
    /// Places fit in six bits; the face-down flag takes the seventh.
    static constexpr std::uint64_t Word(int card, std::uint8_t place)
    {
        const auto slot = (place & 0x3F) | ((place & PackedPosition::faceDown) >> 1);
        return detail::hashWords[static_cast<std::size_t>(card) * detail::hashPlaces + static_cast<std::size_t>(slot)];
    }
    /// The change of a card's hash from one place to another.
    static constexpr std::uint64_t Change(int card, std::uint8_t from, std::uint8_t to)
    {
        return Word(card, from) ^ Word(card, to);
    }
    static std::uint64_t Of(const PackedPosition& position);
};

} // namespace game
