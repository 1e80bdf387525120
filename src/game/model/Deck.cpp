/*
 * Fills the deck in its fixed starting order, replacing earlier contents.
 */
#include "game/model/Deck.h"

#include "game/model/GameMode.h"

#include <array>

namespace game
{

void Deck::Initialize(GameMode gameMode)
{
    cards.clear();
    if (gameMode == GameMode::Classic)
        cards = Ordered();
}

std::vector<Card> Deck::Ordered()
{
    constexpr std::array suits{Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
    std::vector<Card> ordered;
    ordered.reserve(Size);
    // A card's index is (rank - 1) × 4 plus its suit's position: the Queen of Diamonds is at 11 ×
    // 4 + 2 = 46.
    for (std::uint8_t rank = 1; rank <= 13; ++rank)
        for (const auto suit : suits)
            ordered.emplace_back(rank, suit);
    return ordered;
}

} // namespace game
