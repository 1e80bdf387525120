#pragma once

#include "game/search/Node.h"
#include "game/search/PackedPosition.h"

#include <string>

namespace game::testing
{

/// Where the moved card went, written `13d>c2` or `13d>f`.
inline std::string MoveName(const PackedPosition& target, std::uint8_t moveCard)
{
    const int card = PackedPosition::FromByte(moveCard);
    const std::string name = std::to_string(PackedPosition::RankOf(card)) + "hdsc"[PackedPosition::SuitOf(card)];
    auto place = target.below[static_cast<std::size_t>(card)];
    if (place == PackedPosition::foundation)
        return name + ">f";
    while (place < PackedPosition::columnBase)
        place = static_cast<std::uint8_t>(target.below[place] & PackedPosition::placeMask);
    return name + ">c" + std::to_string(place - PackedPosition::columnBase);
}

/// The same for a move whose target is read out as a node.
inline std::string MoveName(const Node& target, std::uint8_t moveCard)
{
    const std::string name = std::to_string(moveCard % 14) + "hdsc"[moveCard / 14];
    if (target.suits[moveCard / 14] >= moveCard % 14)
        return name + ">f";
    return name + ">c" + std::to_string(target.ColumnOf(moveCard));
}

} // namespace game::testing
