/*
 * Converts cards to and from their short text, pairing suits and letters by position.
 */
#include "game/model/CardNotation.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace game
{

namespace
{
// Both tables must keep the same order: index 2 is 'd' here and Diamonds below.
constexpr std::string_view suitLetters = "hcds";
constexpr Suit letterSuits[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
} // namespace

std::string CardNotation::Text(const Card& card)
{
    const auto suit = std::ranges::find(letterSuits, card.suit) - std::begin(letterSuits);
    return std::to_string(card.rank) + suitLetters[static_cast<std::size_t>(suit)];
}

std::optional<Card> CardNotation::Parse(std::string_view text)
{
    if (text.size() < 2)
        return std::nullopt;
    const auto suit = suitLetters.find(text.back());
    int rank = 0;
    // For "10h" the digits are "10" and the suit index is 0. Requiring the parse to end at the
    // last digit rejects text such as "1xh".
    const auto digits = text.substr(0, text.size() - 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
    if (suit == std::string_view::npos || error != std::errc() || end != digits.data() + digits.size() || rank < 1 ||
        rank > 13)
        return std::nullopt;
    return Card(static_cast<std::uint8_t>(rank), letterSuits[suit]);
}

} // namespace game
