#pragma once

#include "game/model/TableSnapshot.h"
#include "game/support/DealReplay.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace game::testing
{

/// A hand-made table: the named columns (a leading `-` marks a face-down card), waste and stock; every card
/// not named lies on its suit's foundation, so the cards left out must be the low ones of their suits.
struct TableBuilder
{
    std::array<std::vector<std::string_view>, TableSnapshot::columnCount> columns;
    std::vector<std::string_view> waste;
    std::vector<std::string_view> stock;

    [[nodiscard]] TableSnapshot Build() const
    {
        TableSnapshot table;
        std::vector<Card> named;
        const auto read = [&](std::string_view text) {
            const bool faceDown = text.front() == '-';
            const auto card = DealReplay::ParseCard(faceDown ? text.substr(1) : text);
            named.push_back(card);
            return TableCard{card, !faceDown};
        };
        for (std::size_t column = 0; column < columns.size(); ++column)
            for (const auto text : columns[column])
                table.columns[column].push_back(read(text));
        for (const auto text : waste)
            table.waste.push_back(read(text));
        for (const auto text : stock)
            table.stock.push_back({read(text).card, false});
        constexpr Suit suits[] = {Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs};
        for (std::size_t suit = 0; suit < 4; ++suit)
            for (std::uint8_t rank = 1; rank <= 13; ++rank)
                if (const Card card(rank, suits[suit]); std::ranges::find(named, card) == named.end())
                    table.foundations[suit].push_back({card, true});
        return table;
    }
};

} // namespace game::testing
