#pragma once

#include "engine/services/IClock.h"
#include "game/model/TableSnapshot.h"
#include "game/search/SolverTypes.h"

#include <array>
#include <deque>
#include <optional>
#include <unordered_set>
#include <vector>

namespace game
{

/// A small move finder over a working copy of the table: it prefers a move that turns up a face-down column
/// card (or, asked to, plays from the stock or the waste), and otherwise searches move sequences by
/// iterative deepening up to nine moves within one second. No flow of the game uses it; the hints come from
/// the hint search.
class Solver
{
public:
    static constexpr int maxDepth = 9;
    static constexpr double budgetSeconds = 1.0;

    /// Foundations with every card opened, columns as they lie, waste and stock opened and with priority. A
    /// pile's place among its siblings is its index for columns and foundations; the waste and the stock stand
    /// over columns 5 and 6 and take those places.
    Solver(const TableSnapshot& table, const engine::IClock& clock);
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;
    ~Solver() = default;

    [[nodiscard]] std::vector<Step> GetAvailableSteps();
    /// Fills `foundSteps` and sets `solved`; does nothing once solved.
    void Solve(bool withPriority);
    [[nodiscard]] HashField CalculateCurrentHashField() const;
    void DoStep(const Step& step);
    void UndoStep(const Step& step);
    void Log() const {}

    [[nodiscard]] const std::vector<Step>& FoundSteps() const { return foundSteps; }
    [[nodiscard]] bool Solved() const { return solved; }
    [[nodiscard]] int Searches() const { return SEARCHES_COUNTER; }
    [[nodiscard]] int Steps() const { return STEPS_COUNTER; }

private:
    using Seen = std::unordered_set<HashField, HashField::Comparer>;

    static int HashOf(const Container& container);
    void Adopt(Container& container, const std::vector<TableCard>& cards, bool allOpened);
    [[nodiscard]] std::vector<LookingForCardInfo> Wishes();
    /// Adds a step for each wish that the run of `count` cards from `index` of `from` meets.
    void Try(const std::vector<LookingForCardInfo>& wishes, Container& from, std::size_t index, std::size_t count,
             std::vector<Step>& steps);
    [[nodiscard]] bool IsGood(const Step& step, bool withPriority) const;
    [[nodiscard]] bool HasClosedColumnCard() const;
    bool Search(int depth, int maxDepthNow, bool withPriority, Seen& seen, std::vector<Step>& path);

    const engine::IClock& _clock;
    double _deadline = 0;
    std::deque<CardData> _cards; // stable addresses for the piles' pointers
    std::array<Container, 4> suitPiles;
    std::array<Container, 7> cardStacks;
    Container poolPile;
    Container deckOfCards;
    std::vector<Step> foundSteps;
    int SEARCHES_COUNTER = 0;
    int STEPS_COUNTER = 0;
    bool solved = false;
};

} // namespace game
