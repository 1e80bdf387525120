#pragma once

#include "game/model/Card.h"

#include <optional>
#include <string>
#include <string_view>

namespace game
{

/// Cards as moves and tables are written: the rank's number and the suit's letter (`10h`, `1s`, `13c`).
class CardNotation
{
public:
    [[nodiscard]] static std::string Text(const Card& card);
    /// Nothing for text that names no card.
    [[nodiscard]] static std::optional<Card> Parse(std::string_view text);
};

} // namespace game
