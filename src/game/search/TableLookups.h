#pragma once

#include "game/model/TableSnapshot.h"
#include "game/search/Node.h"
#include "game/search/PileRef.h"

#include <cstdint>
#include <vector>

namespace game
{

/// The cards that a move of one card takes along, and whether reaching it means turning the stock.
struct CardsToMove
{
    std::vector<Card> cards;
    bool clickOnDeck = false;
};

/// Where the cards of the search lie on the live table. Cards are named by suit index and rank.
class TableLookups
{
public:
    explicit TableLookups(const TableSnapshot& table) : _table(table) {}

    /// A column card with all above it, the waste's top, or a foundation top; a card lower in the waste or
    /// in the stock gives no cards and `clickOnDeck`. Throws `std::runtime_error` for a card not on the table.
    [[nodiscard]] CardsToMove GetCardsThatWillMove(int suitIndex, int rank) const;
    /// How many stock turns lie between the card and the player's reach.
    [[nodiscard]] std::int32_t CardsCountInTheDeckBeforeThisCard(int suitIndex, int rank) const;
    /// Stock or waste 3, foundation 1, column 2, not found 0.
    [[nodiscard]] std::int32_t FindTheCardContainerAndTakeItsValue(int suitIndex, int rank) const;
    /// The pile that holds the card in `node`. Throws `std::runtime_error` when no pile does.
    [[nodiscard]] PileRef GetCardContainerByCardInfo(int suitIndex, int rank, const Node& node) const;

private:
    [[nodiscard]] static bool Holds(const std::vector<TableCard>& pile, const Card& card);
    [[nodiscard]] PileRef FoundationOfSuit(const Card& card) const;

    const TableSnapshot& _table;
};

} // namespace game
