#pragma once

#include "game/search/NodeStore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game
{

/// A tableau column of a position: its card bytes bottom first, and how many at the bottom lie face down
/// (0 for a column without a face-up card).
struct Column
{
    std::vector<std::uint8_t> cards;
    std::int32_t closedCount = 0;
};

/// One move out of a position.
struct Bridge
{
    NodeId target = noNode;
    std::uint8_t moveCard = 0; // the card byte of the moved card; for a run, its lowest card
    bool isGoodBridge = false; // sends a free card to the foundation, or turns up a face-down card
};

/// A position of the search read out of its packed form, for the callers that locate cards in it. Its
/// moves are absent until the search has expanded it.
struct Node
{
    NodeId id = noNode;
    std::optional<std::vector<Bridge>> bridges;
    std::array<std::uint8_t, 4> suits{}; // foundation height by suit index
    std::array<Column, 7> columns{};
    std::vector<std::uint8_t> freeCards; // every waste and stock card, ascending

    /// The position's text key: foundations, then each column with its face-down count, then the free cards,
    /// each number as two digits.
    [[nodiscard]] std::string GetKey() const;
    /// A readable picture of the position: foundations, one line a column ("|" before the first face-up
    /// card), then the free cards.
    [[nodiscard]] std::string ToString() const;
    /// Colours by suit index for tinted debugging text.
    static constexpr std::array<std::string_view, 4> suitColors{"#eb4d4b", "#f0932b", "#95afc0", "#686de0"};

    [[nodiscard]] bool HoldsFreeCard(std::uint8_t cardByte) const;
    /// The column holding the card, or −1.
    [[nodiscard]] int ColumnOf(std::uint8_t cardByte) const;
};

} // namespace game
