#pragma once

#include <array>
#include <functional>

namespace game
{

class CardStack;
class DeckOfCards;
class ICardContainer;
class PlayingCard;
class PoolPile;
class SuitPile;

/// The thirteen piles of the table.
struct TablePiles
{
    static constexpr int ColumnCount = 7;
    static constexpr int FoundationCount = 4;

    DeckOfCards& deckOfCards;
    std::array<CardStack*, ColumnCount> cardStacks;
    PoolPile& poolPile;
    std::array<SuitPile*, FoundationCount> suitPiles;

    /// Every pile: the stock, the columns left to right, the waste, the foundations.
    void ForEachPile(const std::function<void(ICardContainer&)>& action) const;
    /// Every card, in the same order of piles, each pile bottom to top.
    void ForEachCard(const std::function<void(PlayingCard&)>& action) const;
    [[nodiscard]] int CardCount() const;
};

} // namespace game
