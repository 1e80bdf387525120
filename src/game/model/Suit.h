#pragma once

#include <cstdint>
#include <string>

namespace game
{

/// The four suits as flags; saved records store these values, so they never change.
enum class Suit : std::int32_t
{
    Hearts = 1,
    Clubs = 2,
    Diamonds = 4,
    Spades = 8,
};

/// A card's colour, stored with the card rather than derived at each use.
enum class CardColor : std::int32_t
{
    Red = 0,
    Black = 1,
};

/// Hearts and Diamonds are red, Clubs and Spades black.
constexpr CardColor ColorOf(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds ? CardColor::Red : CardColor::Black;
}

/// The enumeration's name ("Hearts"); a value that is no suit is written as its number, as an
/// enumeration's name would be.
std::string NameOf(Suit suit);
/// "Red" or "Black"; any other value as its number.
std::string NameOf(CardColor color);

} // namespace game
