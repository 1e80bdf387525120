/*
 * Deals a table from a seed and replays moves written as text on it, so that tests can start from
 * positions reached by play. Play cuts the text into moves and Apply hands each to the stock or to
 * a card move, all working on the one table the object holds. The rules of the game are not
 * checked: a move has to name a card that can be found and a pile that exists. Hints are written
 * in the same notation, which lets recorded lines be compared as text.
 */
#include "game/support/DealReplay.h"

#include "foundation/collections/IEnumerableExtensions.h"
#include "game/model/CardNotation.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace game::testing
{

namespace
{

/// The ordered deck's suits within each rank.
constexpr Suit dealSuits[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};

// Empty parts are kept, so "a  b" cut at single spaces gives "a", "" and "b", and empty text gives
// one empty part. The parts are views into `text`, which must outlive them, and the separator must
// not be empty or the loop would not advance.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;)
    {
        const auto end = text.find(separator, start);
        // For the last part `end` is npos, and `substr` cuts the oversized length down to what is
        // left.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + separator.size();
    }
}

} // namespace

DealReplay::DealReplay(std::int32_t seed)
{
    // The order before the shuffle matters as much as the seed: another order of ranks or suits
    // would give a different deal, and the recorded lines would no longer fit.
    std::vector<Card> deck;
    for (std::uint8_t rank = 1; rank <= 13; ++rank)
        for (const auto suit : dealSuits)
            deck.emplace_back(rank, suit);
    foundation::ShuffleListBySeed(deck, seed);
    auto next = deck.begin();
    // Column n gets n + 1 cards with the last face up, so seven columns take 1 + 2 + ... + 7 = 28
    // cards and 24 are left for the stock.
    for (std::size_t column = 0; column < _table.columns.size(); ++column)
        for (std::size_t index = 0; index <= column; ++index)
            _table.columns[column].push_back({*next++, index == column});
    for (; next != deck.end(); ++next)
        _table.stock.push_back({*next, false});
}

// The callback runs once per written move, so "S3" reports the table after its third tap, not
// after each one.
void DealReplay::Play(std::string_view moves, const std::function<void(const TableSnapshot&)>& afterStep)
{
    for (const auto move : Split(moves, " "))
    {
        if (move.empty())
            continue;
        Apply(move);
        if (afterStep)
            afterStep(_table);
    }
}

void DealReplay::Apply(std::string_view move)
{
    // `front` needs a non-empty move, which Play ensures by skipping empty parts. "S" is one tap
    // and "S3" three; anything else is read as card, arrow and pile, as in "9s>c1".
    if (move.front() == 'S')
    {
        const int taps = move.size() == 1 ? 1 : std::stoi(std::string(move.substr(1)));
        for (int tap = 0; tap < taps; ++tap)
            TurnStock();
        return;
    }
    const auto arrow = move.find('>');
    MoveCard(ParseCard(move.substr(0, arrow)), move.substr(arrow + 1));
}

void DealReplay::TurnStock()
{
    if (!_table.stock.empty())
    {
        _table.waste.push_back({_table.stock.back().card, true});
        _table.stock.pop_back();
        return;
    }
    // Turning the waste over takes a tap of its own and draws no card. Going from the waste's top
    // down turns waste a, b, c into stock c, b, a, so a, the first card drawn, is on top again.
    for (auto card = _table.waste.rbegin(); card != _table.waste.rend(); ++card)
        _table.stock.push_back({card->card, false});
    _table.waste.clear();
}

void DealReplay::MoveCard(const Card& card, std::string_view pile)
{
    auto& target = PileNamed(pile);
    // Takes the card with everything lying on it, keeping their order, and turns up the card this
    // uncovers. The run is copied to the target before it is erased, because erasing first would
    // lose it.
    const auto take = [&](std::vector<TableCard>& source) {
        const auto found = std::ranges::find_if(source, [&](const TableCard& each) { return each.card == card; });
        if (found == source.end())
            return false;
        target.insert(target.end(), found, source.end());
        source.erase(found, source.end());
        if (!source.empty())
            source.back().faceUp = true;
        return true;
    };
    for (auto& column : _table.columns)
        if (take(column))
            return;
    // In the columns a card is found at any depth, but the waste and the foundations give up just
    // their top card; a covered card there ends in the exception below.
    for (auto* other : {&_table.waste, &_table.foundations[0], &_table.foundations[1], &_table.foundations[2],
                        &_table.foundations[3]})
        if (!other->empty() && other->back().card == card && take(*other))
            return;
    throw std::invalid_argument("no such card to move: " + CardText(card));
}

std::vector<TableCard>& DealReplay::PileNamed(std::string_view pile)
{
    // A pile is a letter and one digit: "c6" is column 6, and any other letter means a foundation.
    // `at` throws for a pile that does not exist.
    const auto index = static_cast<std::size_t>(pile[1] - '0');
    return pile[0] == 'c' ? _table.columns.at(index) : _table.foundations.at(index);
}

Card DealReplay::ParseCard(std::string_view text)
{
    if (auto card = CardNotation::Parse(text))
        return *card;
    throw std::invalid_argument("no card: " + std::string(text));
}

std::string DealReplay::CardText(const Card& card)
{
    return CardNotation::Text(card);
}

std::string DealReplay::Describe(const HintMove& hint)
{
    if (!hint.found)
        return "none";
    // A found hint without cards means a turn of the stock. Otherwise the first card names the
    // whole run, as in "12c>f3".
    if (hint.cards.empty())
        return "S";
    const char pile = hint.to.kind == PileKind::Column ? 'c' : 'f';
    return CardText(hint.cards.front()) + '>' + pile + std::to_string(hint.to.index);
}

std::vector<HintCase> ReadHintCases(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<HintCase> cases;
    for (std::string line; std::getline(file, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        // A line with too few fields throws from `at` and a field that should start with a number
        // but does not throws from the conversion, so a malformed line fails the test instead of
        // being skipped.
        const auto fields = Split(line, " | ");
        cases.push_back({std::stoi(std::string(fields.at(0))), std::string(fields.at(1)), std::string(fields.at(2)),
                         std::stoul(std::string(fields.at(3)))});
    }
    return cases;
}

} // namespace game::testing
