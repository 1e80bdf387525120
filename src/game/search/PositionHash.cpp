/*
 * Hashes a whole position by XORing one word per card; `tops` and `suits` follow from `below` and
 * stay out.
 */
#include "game/search/PositionHash.h"

namespace game
{

std::uint64_t PositionHash::Of(const PackedPosition& position)
{
    std::uint64_t hash = 0;
    for (int card = 0; card < PackedPosition::cardCount; ++card)
        hash ^= Word(card, position.below[static_cast<std::size_t>(card)]);
    return hash;
}

} // namespace game
