/*
 * Turns deal text into cards and a game's deal back into text. Reading strips each comma-separated
 * token to its digits and suit letters and converts it by length alone, without checking ranks or
 * duplicates. The full-deck check is therefore a separate step that has to pass before the cards
 * are used as a deal. Writing uses a different notation and takes the stored deal text unchanged
 * when there is one.
 */
#include "game/deals/DealString.h"

#include "engine/services/IClipboard.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "game/model/Deck.h"
#include "game/model/DeckHelper.h"
#include "game/model/GameInfo.h"

#include <bitset>
#include <optional>
#include <string>
#include <utility>

namespace game
{

namespace
{

constexpr bool IsKept(char c)
{
    return (c >= '0' && c <= '9') || c == 'h' || c == 'c' || c == 'd' || c == 's';
}

constexpr Suit SuitOf(char letter)
{
    switch (letter)
    {
    case 'c': return Suit::Clubs;
    case 'd': return Suit::Diamonds;
    case 's': return Suit::Spades;
    default: return Suit::Hearts; // 'h', and any other character in the suit's place
    }
}

constexpr int Digit(char c)
{
    return c - '0';
}

std::optional<Card> ToCard(const std::string& token)
{
    // The length decides how many digits the rank has: "1c" is rank 1 of clubs, while "10h" takes
    // the second branch and gives 10 * 1 + 0 = 10 of hearts.
    if (token.size() == 2)
        return Card(static_cast<std::uint8_t>(Digit(token[0])), SuitOf(token[1]));
    if (token.size() == 3)
        return Card(static_cast<std::uint8_t>(10 * Digit(token[0]) + Digit(token[1])), SuitOf(token[2]));
    // An empty token ends here too, so doubled or trailing commas add no card.
    return std::nullopt;
}

void Append(std::vector<Card>& cards, const std::string& token)
{
    if (const auto card = ToCard(token))
        cards.push_back(*card);
}

constexpr int ranks = 13;

/// A place for each card of the deck, 13 ranks in each of the four suits; nothing for a card outside it.
std::optional<std::size_t> PlaceOf(const Card& card)
{
    const auto suitIndex = DeckHelper::SuitIndex(card.suit);
    if (suitIndex >= DeckHelper::suitCount || card.rank < 1 || card.rank > ranks)
        return std::nullopt;
    // Ranks start at 1 and places at 0, hence the minus one: rank 13 in the suit with index 1 gets
    // 1 * 13 + 13 - 1 = 25.
    return static_cast<std::size_t>(suitIndex * ranks + card.rank - 1);
}

} // namespace

std::vector<Card> DealString::Read(std::string_view text)
{
    std::vector<Card> cards;
    std::string token;
    for (const char c : text)
    {
        // The exchange hands over the finished token and leaves an empty one for the next card.
        if (c == ',')
            Append(cards, std::exchange(token, {}));
        else if (IsKept(c))
            token += c;
    }
    // No comma follows the last card, so its token is still waiting when the loop ends.
    Append(cards, token);
    return cards;
}

bool DealString::IsFullDeck(const std::vector<Card>& cards)
{
    std::bitset<DeckSize> seen;
    for (const auto& card : cards)
    {
        const auto place = PlaceOf(card);
        // A card without a place must be refused before the bit is set, because the bitset throws
        // for a position outside its 52.
        if (!place)
            return false;
        seen.set(*place);
    }
    // A duplicate sets a bit that is already set, so 52 cards with one repeated leave another
    // place empty. The size test catches extra cards, which the bits alone would not show.
    return cards.size() == DeckSize && seen.all();
}

std::string DealString::GetSerializedDealByGameInfo(const GameInfo& info)
{
    if (!info.deal.empty())
        return info.deal;
    auto cards = Deck::Ordered();
    // The shuffle starts from the ordered deck, so the text depends on the seed alone.
    foundation::ShuffleListBySeed(cards, info.seed);
    std::string text;
    for (const auto& card : cards)
        text += (text.empty() ? "" : ", ") + GetRankSymbol(card.rank) + GetSuitSymbol(card.suit);
    return text;
}

std::string DealString::GetRankSymbol(std::uint8_t rank)
{
    switch (rank)
    {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
    }
}

char DealString::GetSuitSymbol(Suit suit)
{
    switch (suit)
    {
    case Suit::Hearts: return 'H';
    case Suit::Clubs: return 'C';
    case Suit::Diamonds: return 'D';
    case Suit::Spades: return 'S';
    default: return '*';
    }
}

void DealString::CopyDealToClipBoard(const GameInfo& info, engine::IClipboard& clipboard)
{
    clipboard.SetText(GetSerializedDealByGameInfo(info));
}

} // namespace game
