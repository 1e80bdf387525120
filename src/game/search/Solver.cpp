/*
 * Looks for a short series of moves that ends in a good one: a move that uncovers a face-down
 * column card or, with `withPriority`, one that takes a card from waste or stock. The constructor
 * copies the table into piles of pointers to cards owned by the solver. `Solve` then searches
 * depth first under a growing limit, playing moves on those same piles with `DoStep` and taking
 * them back with `UndoStep`. Positions already met under the current limit are recognised by their
 * pile hashes.
 */
#include "game/search/Solver.h"

#include <fmt/format.h>

#include <algorithm>

namespace game
{

namespace
{

// Suit values serve as bits, so that one wish can accept several suits and a single `&` tests a
// card against it.
constexpr std::int32_t redSuits = static_cast<std::int32_t>(Suit::Hearts) | static_cast<std::int32_t>(Suit::Diamonds);
constexpr std::int32_t blackSuits = static_cast<std::int32_t>(Suit::Clubs) | static_cast<std::int32_t>(Suit::Spades);
constexpr std::int32_t allSuits = redSuits | blackSuits;

std::int32_t Flag(const CardData& card)
{
    return static_cast<std::int32_t>(card.origin.suit);
}

std::string PileName(PileRef pile)
{
    switch (pile.kind)
    {
    case PileKind::Stock: return "Stock";
    case PileKind::Waste: return "Waste";
    case PileKind::Foundation: return fmt::format("Foundation{}", pile.index);
    case PileKind::Column: return fmt::format("Column{}", pile.index);
    case PileKind::None: break;
    }
    return "";
}

// `sibling` is the pile's number in the hashes and in the sorting of moves; `name` serves only the
// text form of a step.
void Name(Container& container, PileRef origin, int sibling)
{
    container.origin = origin;
    container.sibling = sibling;
    container.name = PileName(origin);
}

} // namespace

// Needs at least one card. Only the first is named, the one that lands on the target pile.
std::string Step::ToString() const
{
    const auto& card = cards.front()->origin;
    return fmt::format("cards[0] = {0} - from {1} - to {2}",
                       fmt::format("{}.{}", static_cast<int>(card.suit), card.rank), from->name, container->name);
}

Solver::Solver(const TableSnapshot& table, const engine::IClock& clock) : _clock(clock)
{
    for (int index = 0; index < 4; ++index)
    {
        auto& pile = suitPiles[static_cast<std::size_t>(index)];
        Name(pile, {PileKind::Foundation, index}, index);
        Adopt(pile, table.foundations[static_cast<std::size_t>(index)], true);
    }
    for (int index = 0; index < 7; ++index)
    {
        auto& pile = cardStacks[static_cast<std::size_t>(index)];
        Name(pile, {PileKind::Column, index}, index);
        Adopt(pile, table.columns[static_cast<std::size_t>(index)], false);
    }
    Name(poolPile, {PileKind::Waste, 0}, 5);
    Name(deckOfCards, {PileKind::Stock, 0}, 6);
    // `IsGood` reads this mark when priority is asked for; it is what makes a move out of waste or
    // stock count as good.
    poolPile.priority = deckOfCards.priority = true;
    Adopt(poolPile, table.waste, true);
    // Cards of foundations, waste and stock count as opened whatever the table says; only columns
    // keep their face-down cards.
    Adopt(deckOfCards, table.stock, true);
}

void Solver::Adopt(Container& container, const std::vector<TableCard>& cards, bool allOpened)
{
    for (const auto& card : cards)
    {
        // Piles and steps hold pointers to these elements, so `_cards` must keep them in place
        // while it grows.
        _cards.push_back({allOpened || card.faceUp, &container, card.card});
        container.cards.push_back(&_cards.back());
    }
}

// For pile number 2 with a card of suit value 1 and rank 5 at the bottom and one of suit value 2
// and rank 4 on it: 1040 + (13 + 0 + 5) + (26 + 52 + 4) = 1140.
int Solver::HashOf(const Container& container)
{
    int hash = container.sibling * 520;
    for (std::size_t index = 0; index < container.cards.size(); ++index)
    {
        const auto& card = *container.cards[index];
        hash += Flag(card) * 13 + static_cast<int>(index) * 52 + card.origin.rank;
    }
    return hash;
}

// One hash per pile, always in the same order, so that two fields compare pile by pile: seven
// columns, four foundations, waste, stock.
HashField Solver::CalculateCurrentHashField() const
{
    HashField field;
    for (const auto& pile : cardStacks)
        field.hashmap.push_back(HashOf(pile));
    for (const auto& pile : suitPiles)
        field.hashmap.push_back(HashOf(pile));
    field.hashmap.push_back(HashOf(poolPile));
    field.hashmap.push_back(HashOf(deckOfCards));
    return field;
}

/// Columns first, then foundations.
std::vector<LookingForCardInfo> Solver::Wishes()
{
    std::vector<LookingForCardInfo> wishes;
    for (auto& pile : cardStacks)
    {
        if (pile.cards.empty())
            wishes.push_back({&pile, allSuits, 13});
        else
        {
            const auto& top = *pile.cards.back();
            // A red 7 on top asks for a black 6. An ace asks for rank 0, which no card has, so
            // nothing can be laid on it.
            wishes.push_back(
                {&pile, top.origin.color == CardColor::Black ? redSuits : blackSuits, top.origin.rank - 1});
        }
    }
    // An empty foundation takes any ace; otherwise the next rank of the top card's suit is wanted.
    // After a king that is 14, which again matches nothing.
    for (auto& pile : suitPiles)
        wishes.push_back(pile.cards.empty()
                             ? LookingForCardInfo{&pile, allSuits, 1}
                             : LookingForCardInfo{&pile, Flag(*pile.cards.back()), pile.cards.back()->origin.rank + 1});
    return wishes;
}

// Matches the `count` cards from `index` on against every wish and adds a step for each fit. Only
// the first card of the run is compared, so the caller has to pass cards that may move together.
void Solver::Try(const std::vector<LookingForCardInfo>& wishes, Container& from, std::size_t index, std::size_t count,
                 std::vector<Step>& steps)
{
    const auto begin = from.cards.begin() + static_cast<std::ptrdiff_t>(index);
    // Each step carries its own copy of these pointers, which `UndoStep` needs once the cards have
    // left the source pile.
    const std::vector run(begin, begin + static_cast<std::ptrdiff_t>(count));
    const auto& first = *run.front();
    for (const auto& wish : wishes)
    {
        const bool isFoundation = wish.container->origin.kind == PileKind::Foundation;
        // A foundation takes one card at a time, and a pile is no target for its own cards.
        if (wish.container == &from || (isFoundation && run.size() != 1))
            continue;
        ++SEARCHES_COUNTER;
        if (first.origin.rank != wish.rank || (Flag(first) & wish.suit) == 0)
            continue;
        Step step{run, &from, wish.container};
        step.onCard = wish.container->cards.empty() ? nullptr : wish.container->cards.front();
        // Set only if the move leaves a face-down card on top of a column. A run that starts at
        // index 0 empties the column and uncovers nothing.
        if (index > 0 && !from.cards[index - 1]->opened && from.origin.kind == PileKind::Column)
            step.openingCard = from.cards[index - 1];
        step.fromIndex = index;
        // One card of suit value 1 and rank 5 moving to pile number 3 gives 3 × 1289734 + 12376 +
        // 0 + 20 + 5 = 3881603.
        step.hashcode = wish.container->sibling * 1289734 + static_cast<int>(run.size()) * 12376;
        for (std::size_t card = 0; card < run.size(); ++card)
            step.hashcode += static_cast<int>(card) * 257 + Flag(*run[card]) * 20 + run[card]->origin.rank;
        steps.push_back(std::move(step));
    }
}

std::vector<Step> Solver::GetAvailableSteps()
{
    const auto wishes = Wishes();
    std::vector<Step> steps;
    // Any card of waste and stock may be played, not just the top one, as these cards count as
    // free.
    for (auto* pile : {&poolPile, &deckOfCards})
        for (std::size_t index = 0; index < pile->cards.size(); ++index)
            Try(wishes, *pile, index, 1, steps);
    // Relies on `Wishes` listing the seven columns first; a card from a foundation may only go
    // back to a column.
    const std::vector<LookingForCardInfo> columnsOnly(wishes.begin(), wishes.begin() + 7);
    for (auto& pile : suitPiles)
        if (!pile.cards.empty())
            Try(columnsOnly, pile, pile.cards.size() - 1, 1, steps);
    for (auto& pile : cardStacks)
        for (auto index = pile.cards.size(); index-- > 0 && pile.cards[index]->opened;)
            Try(wishes, pile, index, pile.cards.size() - index, steps);
    return steps;
}

void Solver::DoStep(const Step& step)
{
    // Cuts at `fromIndex` rather than at the end, since a card of waste or stock can leave from
    // the middle. Nothing is turned face up here: a move that uncovers a card ends the search
    // before it would be played.
    auto& source = step.from->cards;
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(step.fromIndex),
                 source.begin() + static_cast<std::ptrdiff_t>(step.fromIndex + step.cards.size()));
    for (auto* card : step.cards)
    {
        step.container->cards.push_back(card);
        card->container = step.container;
    }
    ++STEPS_COUNTER;
}

// Takes the cards off the target's end, so steps must be undone in the reverse order of playing.
// Putting them back at `fromIndex` restores the exact order, which keeps the indices in step lists
// made earlier valid.
void Solver::UndoStep(const Step& step)
{
    auto& target = step.container->cards;
    target.resize(target.size() - step.cards.size());
    auto& source = step.from->cards;
    source.insert(source.begin() + static_cast<std::ptrdiff_t>(step.fromIndex), step.cards.begin(), step.cards.end());
    for (auto* card : step.cards)
        card->container = step.from;
}

bool Solver::IsGood(const Step& step, bool withPriority) const
{
    return step.openingCard != nullptr || (withPriority && step.from->priority);
}

bool Solver::HasClosedColumnCard() const
{
    return std::ranges::any_of(cardStacks, [](const Container& pile) {
        return std::ranges::any_of(pile.cards, [](const CardData* card) { return !card->opened; });
    });
}

void Solver::Solve(bool withPriority)
{
    // Only the first call searches; later ones leave `foundSteps` as it is, even with another
    // `withPriority`.
    if (solved)
        return;
    solved = true;
    auto steps = GetAvailableSteps();
    // With no face-down card left in the columns there is nothing to uncover, so one available
    // move is enough: that with the lowest target number, or the first generated among equals.
    if (!HasClosedColumnCard())
    {
        std::ranges::stable_sort(steps, {}, [](const Step& step) { return step.container->sibling; });
        if (!steps.empty())
            foundSteps = {steps.front()};
        return;
    }
    if (const auto good = std::ranges::find_if(steps, [&](const Step& step) { return IsGood(step, withPriority); });
        good != steps.end())
    {
        foundSteps = {*good};
        return;
    }
    // Has to be set before the first `Search`, which compares the clock against it.
    _deadline = _clock.Monotonic() + budgetSeconds;
    // Raising the limit one move at a time tries short solutions before long ones.
    for (int depth = 1; depth <= maxDepth; ++depth)
    {
        // A fresh set for each limit, because a position met at the previous limit was not
        // followed as deep as it can be now. It starts with the current position, so that moving a
        // card there and back is cut off.
        Seen seen{CalculateCurrentHashField()};
        std::vector<Step> path;
        if (Search(1, depth, withPriority, seen, path))
        {
            foundSteps = std::move(path);
            return;
        }
    }
}

/// Depth-first to `maxDepthNow` moves; answers true with `path` holding the moves found, or the moves under
/// way when the deadline passed.
bool Solver::Search(int depth, int maxDepthNow, bool withPriority, Seen& seen, std::vector<Step>& path)
{
    auto steps = GetAvailableSteps();
    // At the limit moves are only inspected, not played. The clock is read only here, so the
    // deadline takes effect when a branch reaches its full depth.
    if (depth == maxDepthNow)
    {
        if (const auto good = std::ranges::find_if(steps, [&](const Step& step) { return IsGood(step, withPriority); });
            good != steps.end())
        {
            path.push_back(*good);
            return true;
        }
        return _clock.Monotonic() >= _deadline;
    }
    for (const auto& step : steps)
    {
        path.push_back(step);
        if (IsGood(step, withPriority))
            return true;
        DoStep(step);
        // A position already in `seen` fails the insertion and is not searched again.
        const bool found =
            seen.insert(CalculateCurrentHashField()).second && Search(depth + 1, maxDepthNow, withPriority, seen, path);
        // Undone on success as well, so the piles end up as they were before the search; the moves
        // found live on in `path`.
        UndoStep(step);
        if (found)
            return true;
        path.pop_back();
    }
    return false;
}

} // namespace game
