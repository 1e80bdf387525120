// The hint search over the worked hint cases: positions explored a second, the slowest line and the memory
// one hint holds. Budget: 500,000 positions a second, no line over 100 ms, 128 MiB.

#include "game/model/DeckHelper.h"
#include "game/search/HintChoice.h"
#include "game/search/HintSearch.h"
#include "game/support/DealReplay.h"
#include "game/support/Must.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace
{

using game::testing::DealReplay;

struct PreparedCase
{
    game::TableSnapshot table;
    game::SuitHeights maxSuits{};
};

std::vector<PreparedCase> PrepareCases()
{
    std::vector<PreparedCase> prepared;
    for (const auto& line : game::testing::ReadHintCases(QUORENDIL_TEST_DATA "/hints.txt"))
    {
        game::HintSearch search;
        DealReplay replay(line.seed);
        replay.Play(line.moves, [&](const game::TableSnapshot& table) { search.UpdateMaxSuits(table.foundations); });
        prepared.push_back({replay.Table(), search.MaxSuits()});
    }
    return prepared;
}

/// One hint as the game asks it: make the table's node active, explore, rank and choose.
std::size_t Hint(game::HintSearch& search, const game::TableSnapshot& table)
{
    const auto node = search.UpdateActiveNode(table);
    auto steps = game::testing::Must(search.ExploreAndRank(node, [] { return false; }));
    benchmark::DoNotOptimize(game::HintChoice::ChooseMove(search, table, std::move(steps), node));
    return search.LastExploration().explored;
}

/// Raises the search's best foundation heights to those the line's game reached.
void Prime(game::HintSearch& search, const PreparedCase& line)
{
    game::HintSearch::Foundations reached;
    for (int suit = 0; suit < game::DeckHelper::suitCount; ++suit)
        for (int rank = 1; rank <= line.maxSuits[static_cast<std::size_t>(suit)]; ++rank)
            reached[static_cast<std::size_t>(suit)].push_back(
                {{static_cast<std::uint8_t>(rank), game::DeckHelper::SuitValue(suit)}, true});
    search.UpdateMaxSuits(reached);
}

void BM_HintCases(benchmark::State& state)
{
    const auto cases = PrepareCases();
    double worst = 0;
    std::size_t explored = 0;
    std::size_t bytes = 0;
    for (auto _ : state)
        for (const auto& line : cases)
        {
            state.PauseTiming();
            game::HintSearch search;
            Prime(search, line);
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            explored += Hint(search, line.table);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, spent.count());
            bytes = std::max(bytes, search.Bytes());
        }
    state.counters["positions_per_second"] =
        benchmark::Counter(static_cast<double>(explored), benchmark::Counter::kIsRate);
    state.counters["worst_line_ms"] = worst;
    state.counters["most_MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_HintCases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

/// The longest hint there is: a table one move from the win, where the foundations could unroll the whole
/// deck and no level holds a good bridge, so the exploration runs until the memory budget ends it and the
/// ranking then walks everything it kept.
void BM_WholeBudgetHint(benchmark::State& state)
{
    game::TableSnapshot table;
    for (int suit = 0; suit < game::DeckHelper::suitCount; ++suit)
        for (std::uint8_t rank = 1; rank <= 13; ++rank)
        {
            const game::Card card(rank, game::DeckHelper::SuitValue(suit));
            (card == game::Card(13, game::Suit::Clubs) ? table.columns[4]
                                                       : table.foundations[static_cast<std::size_t>(suit)])
                .push_back({card});
        }
    std::size_t explored = 0;
    for (auto _ : state)
    {
        game::HintSearch search;
        explored += Hint(search, table);
        state.counters["MiB"] = static_cast<double>(search.Bytes()) / (1 << 20);
    }
    state.counters["positions_per_second"] =
        benchmark::Counter(static_cast<double>(explored), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeBudgetHint)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
