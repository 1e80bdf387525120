/*
 * Gives suits and colours their names for text output, falling back to the number.
 */
#include "game/model/Suit.h"

namespace game
{

std::string NameOf(Suit suit)
{
    switch (suit)
    {
    case Suit::Hearts: return "Hearts";
    case Suit::Clubs: return "Clubs";
    case Suit::Diamonds: return "Diamonds";
    case Suit::Spades: return "Spades";
    }
    // Reached only by a value that is no single suit: Hearts and Spades combined give "9".
    return std::to_string(static_cast<std::int32_t>(suit));
}

std::string NameOf(CardColor color)
{
    switch (color)
    {
    case CardColor::Red: return "Red";
    case CardColor::Black: return "Black";
    }
    return std::to_string(static_cast<std::int32_t>(color));
}

} // namespace game
