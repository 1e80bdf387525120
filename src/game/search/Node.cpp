/*
 * Renders a decoded position as a compact key or as readable text, and finds cards in it by
 * scanning its lists.
 */
#include "game/search/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace game
{

namespace
{

constexpr std::string_view rankLetters = "0A23456789TBDK";
constexpr std::string_view suitLetters = "HDSC";

void AppendTwoDigits(std::string& text, int value)
{
    text += static_cast<char>('0' + value / 10);
    text += static_cast<char>('0' + value % 10);
}

std::string CardText(std::uint8_t cardByte)
{
    // A card byte is suit times 14 plus rank: 25 gives rank 11 and suit 1, so "BD". The suit is
    // capped at 3 to stay within the letters.
    const auto rank = static_cast<std::size_t>(cardByte % 14);
    return {rankLetters[rank], suitLetters[std::min<std::size_t>(cardByte / 14, 3)]};
}

} // namespace

// HintSearch compares this text with END_NODE, so the two formats must change together. A column
// with one closed card and the bytes 25 and 3 reads "012503.".
std::string Node::GetKey() const
{
    std::string key;
    key.reserve(128);
    for (const auto suit : suits)
        AppendTwoDigits(key, suit);
    key += '.';
    for (const auto& column : columns)
    {
        AppendTwoDigits(key, column.closedCount);
        for (const auto card : column.cards)
            AppendTwoDigits(key, card);
        key += '.';
    }
    for (const auto card : freeCards)
        AppendTwoDigits(key, card);
    return key;
}

std::string Node::ToString() const
{
    std::string text;
    for (std::size_t suit = 0; suit < suits.size(); ++suit)
    {
        // The letters cover heights 0 to 13; a larger one prints a star instead of reading past
        // them.
        text += suits[suit] <= 13 ? rankLetters[suits[suit]] : '*';
        text += suitLetters[suit];
    }
    for (const auto& column : columns)
    {
        text += '\n';
        // The bar precedes the card whose index equals the closed count: with two closed cards,
        // the third.
        for (std::size_t index = 0; index < column.cards.size(); ++index)
            text += fmt::format("{}{} ", std::cmp_equal(index, column.closedCount) ? "|" : "",
                                CardText(column.cards[index]));
    }
    text += '\n';
    for (const auto card : freeCards)
        text += CardText(card) + ' ';
    return text;
}

bool Node::HoldsFreeCard(std::uint8_t cardByte) const
{
    return std::find(freeCards.begin(), freeCards.end(), cardByte) != freeCards.end();
}

int Node::ColumnOf(std::uint8_t cardByte) const
{
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (std::ranges::find(columns[column].cards, cardByte) != columns[column].cards.end())
            return static_cast<int>(column);
    return -1;
}

} // namespace game
