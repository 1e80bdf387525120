/*
 * Finds a card by scanning the piles of a table snapshot and turns its place into what a move
 * needs: the cards that travel, the stock turns, a location code or a pile reference. Suit index
 * and rank are first made into a `Card`, which is compared with the piles by value. The snapshot
 * is held by reference and must outlive the lookups. The pile lookup also takes a search node,
 * whose state comes first; the snapshot fills in what the node does not tell.
 */
#include "game/search/TableLookups.h"

#include "game/model/DeckHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game
{

namespace
{

constexpr std::int32_t stockOrWaste = 3;
constexpr std::int32_t inColumn = 2;
constexpr std::int32_t inFoundation = 1;

Card CardOf(int suitIndex, int rank)
{
    return {static_cast<std::uint8_t>(rank), DeckHelper::SuitValue(suitIndex)};
}

std::string_view SuitName(Suit suit)
{
    switch (suit)
    {
    case Suit::Hearts: return "Hearts";
    case Suit::Clubs: return "Clubs";
    case Suit::Diamonds: return "Diamonds";
    case Suit::Spades: return "Spades";
    }
    return "";
}

// Gives the pile's size when the card is missing, so callers compare the result with the size
// before they use it.
auto IndexOf(const std::vector<TableCard>& pile, const Card& card)
{
    return std::ranges::find_if(pile, [&](const TableCard& each) { return each.card == card; }) - pile.begin();
}

} // namespace

CardsToMove TableLookups::GetCardsThatWillMove(int suitIndex, int rank) const
{
    const auto card = CardOf(suitIndex, rank);
    for (const auto& column : _table.columns)
        if (const auto index = IndexOf(column, card); index < std::ssize(column))
        {
            CardsToMove result;
            for (auto each = column.begin() + index; each != column.end(); ++each)
                result.cards.push_back(each->card);
            return result;
        }
    // Only the last waste card can be picked up: in a waste of three, index 2 gives the card,
    // while 0 and 1 give `clickOnDeck`.
    if (const auto index = IndexOf(_table.waste, card); index < std::ssize(_table.waste))
        return index + 1 == std::ssize(_table.waste) ? CardsToMove{{card}, false} : CardsToMove{{}, true};
    if (Holds(_table.stock, card))
        return {{}, true};
    // A card covered in its foundation does not match and reaches the throw below.
    for (const auto& foundation : _table.foundations)
        if (!foundation.empty() && foundation.back().card == card)
            return {{card}, false};
    throw std::runtime_error(fmt::format("Not found card by card info {0}-{1}.\nCard in byte = {2}.",
                                         SuitName(card.suit), rank, DeckHelper::CardToByte(suitIndex, rank)));
}

std::int32_t TableLookups::CardsCountInTheDeckBeforeThisCard(int suitIndex, int rank) const
{
    const auto card = CardOf(suitIndex, rank);
    const auto stockCount = static_cast<std::int32_t>(_table.stock.size());
    // The stock is counted from its end: of five cards, index 4 needs 1 turn and index 0 needs 5.
    if (const auto index = IndexOf(_table.stock, card); index < stockCount)
        return stockCount - static_cast<std::int32_t>(index);
    const auto wasteCount = static_cast<std::int32_t>(_table.waste.size());
    // `k` counts from 1 at the bottom of the waste; a missing card gives a value past the size,
    // hence 0. A covered card waits for the whole stock and then its own place: stock 5 and waste
    // index 0 of three give 5 + 1 = 6.
    const auto k = static_cast<std::int32_t>(IndexOf(_table.waste, card)) + 1;
    if (k > wasteCount)
        return 0;
    return k == wasteCount ? 0 : stockCount + k;
}

std::int32_t TableLookups::FindTheCardContainerAndTakeItsValue(int suitIndex, int rank) const
{
    const auto card = CardOf(suitIndex, rank);
    if (Holds(_table.stock, card) || Holds(_table.waste, card))
        return stockOrWaste;
    if (std::ranges::any_of(_table.foundations, [&](const auto& pile) { return Holds(pile, card); }))
        return inFoundation;
    if (std::ranges::any_of(_table.columns, [&](const auto& pile) { return Holds(pile, card); }))
        return inColumn;
    return 0;
}

PileRef TableLookups::GetCardContainerByCardInfo(int suitIndex, int rank, const Node& node) const
{
    const auto card = CardOf(suitIndex, rank);
    const auto cardByte = DeckHelper::CardToByte(suitIndex, rank);
    // The node may be moves ahead of the table: with `suits` at 4, rank 3 belongs to the
    // foundation even if the snapshot still has it in a column.
    if (node.suits[static_cast<std::size_t>(suitIndex)] >= rank)
        if (const auto pile = FoundationOfSuit(card); pile.kind != PileKind::None)
            return pile;
    if (node.HoldsFreeCard(cardByte))
    {
        if (Holds(_table.waste, card))
            return {PileKind::Waste, 0};
        if (Holds(_table.stock, card))
            return {PileKind::Stock, 0};
    }
    if (const auto column = node.ColumnOf(cardByte); column >= 0)
        return {PileKind::Column, column};
    throw std::runtime_error(fmt::format("Not found card container by card info {0}-{1}.\nCard in byte = "
                                         "{2}.\nNode info:\n{3}",
                                         SuitName(card.suit), rank, cardByte, node.ToString()));
}

bool TableLookups::Holds(const std::vector<TableCard>& pile, const Card& card)
{
    return IndexOf(pile, card) < std::ssize(pile);
}

/// The foundation whose first card has the card's suit, else the first empty one.
PileRef TableLookups::FoundationOfSuit(const Card& card) const
{
    // A pile started in the suit must win over an empty one at a lower index, so empty piles wait
    // for the second pass.
    for (int index = 0; index < TableSnapshot::foundationCount; ++index)
    {
        const auto& pile = _table.foundations[static_cast<std::size_t>(index)];
        if (!pile.empty() && pile.front().card.suit == card.suit)
            return {PileKind::Foundation, index};
    }
    for (int index = 0; index < TableSnapshot::foundationCount; ++index)
        if (_table.foundations[static_cast<std::size_t>(index)].empty())
            return {PileKind::Foundation, index};
    return {};
}

} // namespace game
