/*
 * Converts between the table's piles and the packed form in which each card names what lies under
 * it. Packing walks each pile from the bottom up and leaves every card with a place; unpacking
 * follows those links from a column's top down. Waste and stock merge into one set of free cards,
 * so their order and the split between them are lost. `TableKey` takes a shorter road to the key
 * by filling a `Node` straight from the piles, and therefore has to follow the same conventions as
 * `Decode`.
 */
#include "game/search/PositionCodec.h"

#include "game/model/DeckHelper.h"

#include <algorithm>
#include <cassert>

namespace game
{

namespace
{

using Position = PackedPosition;

// Suit index 1 and rank 5 give 1 × 13 + 5 − 1 = 17. The assertion guards the array accesses that
// use the result, since a wrong suit or rank would land on another card or past the end.
int CardIndex(const Card& card)
{
    assert(DeckHelper::SuitIndex(card.suit) < Position::suitCount && card.rank >= 1 && card.rank <= 13);
    return Position::CardOf(DeckHelper::SuitIndex(card.suit), card.rank);
}

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

/// The index of the first face-up card, 0 when there is none.
std::size_t ClosedCount(const std::vector<TableCard>& column)
{
    const auto firstUp = std::ranges::find_if(column, [](const TableCard& card) { return card.faceUp; });
    return firstUp == column.end() ? 0 : static_cast<std::size_t>(firstUp - column.begin());
}

// Links the cards from the bottom up, with `place` holding what the next card will lie on. In
// column 2 with card 10 face down and card 23 face up on it, `below[10]` becomes 54 | 0x80,
// `below[23]` becomes 10 and the top is 23. The flag describes the card that lies there, not the
// one under it, so `place` itself is carried on without it.
void PlaceColumn(Position& position, const std::vector<TableCard>& column, int columnIndex)
{
    auto place = static_cast<std::uint8_t>(Position::columnBase + columnIndex);
    const auto closed = ClosedCount(column);
    for (std::size_t index = 0; index < column.size(); ++index)
    {
        const auto card = CardIndex(column[index].card);
        position.below[At(card)] = static_cast<std::uint8_t>(place | (index < closed ? Position::faceDown : 0));
        place = static_cast<std::uint8_t>(card);
    }
    position.tops[At(columnIndex)] = column.empty() ? Position::noCard : place;
}

// The height goes under the suit of the top card, not under the pile's index, so it makes no
// difference which pile a suit was started in. Taking the top's rank as the height relies on the
// pile running from the ace without gaps. An empty pile leaves the height at 0.
void PlaceFoundation(Position& position, const std::vector<TableCard>& foundation)
{
    for (const auto& card : foundation)
        position.below[At(CardIndex(card.card))] = Position::foundation;
    if (!foundation.empty())
    {
        const auto& top = foundation.back().card;
        position.suits[At(DeckHelper::SuitIndex(top.suit))] = top.rank;
    }
}

/// From the column's top down to its bottom, then turned bottom first.
Column DecodeColumn(const PackedPosition& position, int column)
{
    Column result;
    for (auto card = position.tops[At(column)]; card != Position::noCard;)
    {
        result.cards.push_back(Position::ToByte(card));
        const auto place = position.below[card];
        // Face-down cards are only counted here; the count tells where they end because they all
        // lie at the bottom of the column.
        result.closedCount += (place & Position::faceDown) != 0 ? 1 : 0;
        // The flag has to go before the comparison: a face-down card on card 10 holds 0x8A, which
        // would otherwise pass for a column base and end the walk early.
        const auto under = static_cast<std::uint8_t>(place & Position::placeMask);
        card = under >= Position::columnBase ? Position::noCard : under;
    }
    std::ranges::reverse(result.cards);
    return result;
}

// Sorting makes the result independent of how the cards are spread over waste and stock, and gives
// the ascending order in which `Decode` lists free cards.
std::vector<std::uint8_t> FreeBytes(const TableSnapshot& table)
{
    std::vector<std::uint8_t> bytes;
    for (const auto* pile : {&table.waste, &table.stock})
        for (const auto& card : *pile)
            bytes.push_back(DeckHelper::CardToByte(card.card));
    std::ranges::sort(bytes);
    return bytes;
}

} // namespace

PackedPosition PositionCodec::FromTable(const TableSnapshot& table)
{
    Position position;
    // Zero is a valid card index, so unset places are marked with `noCard` instead; the assertion
    // at the end can then find a card that no pile held.
    position.below.fill(Position::noCard);
    position.tops.fill(Position::noCard);
    for (const auto& foundation : table.foundations)
        PlaceFoundation(position, foundation);
    for (int column = 0; column < Position::columnCount; ++column)
        PlaceColumn(position, table.columns[At(column)], column);
    for (const auto* pile : {&table.waste, &table.stock})
        for (const auto& card : *pile)
            position.below[At(CardIndex(card.card))] = Position::freeCell;
    assert(std::ranges::find(position.below, Position::noCard) == position.below.end());
    return position;
}

std::string PositionCodec::TableKey(const TableSnapshot& table)
{
    Node node;
    for (const auto& foundation : table.foundations)
        if (!foundation.empty())
            node.suits[At(DeckHelper::SuitIndex(foundation.back().card.suit))] = foundation.back().card.rank;
    // Cards are appended bottom first, the order `DecodeColumn` reaches by reversing its walk.
    for (std::size_t column = 0; column < node.columns.size(); ++column)
    {
        node.columns[column].closedCount = static_cast<std::int32_t>(ClosedCount(table.columns[column]));
        for (const auto& card : table.columns[column])
            node.columns[column].cards.push_back(DeckHelper::CardToByte(card.card));
    }
    node.freeCards = FreeBytes(table);
    return node.GetKey();
}

Node PositionCodec::Decode(const NodeStore& store, NodeId id)
{
    auto node = Decode(store[id].position);
    node.id = id;
    // Absent bridges mean that the moves were not generated yet, while an empty list means that
    // the position has none; callers can tell the two apart.
    if (store[id].expanded)
    {
        node.bridges.emplace();
        for (const auto& bridge : store.Bridges(id))
            node.bridges->push_back({bridge.target, bridge.moveCard, (bridge.flags & goodBridgeFlag) != 0});
    }
    return node;
}

Node PositionCodec::Decode(const PackedPosition& position)
{
    Node node;
    for (int suit = 0; suit < Position::suitCount; ++suit)
        node.suits[At(suit)] = position.suits[At(suit)];
    for (int column = 0; column < Position::columnCount; ++column)
        node.columns[At(column)] = DecodeColumn(position, column);
    // Going by card index yields ascending bytes, as `ToByte` grows with the index: card 12 gives
    // 13 and card 13 gives 15.
    for (int card = 0; card < Position::cardCount; ++card)
        if (position.IsFree(card))
            node.freeCards.push_back(Position::ToByte(card));
    return node;
}

} // namespace game
