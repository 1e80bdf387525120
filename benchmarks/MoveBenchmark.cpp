// A move with its save: a tap on the stock as the table takes it (the card drawn, the step booked, the
// snapshot taken) and the next frame of its animation, then the saved game written to disk as the running
// game writes it after every step.

#include "foundation/io/LoadingBinary.h"
#include "game/model/DeckOfCards.h"
#include "game/save/GameDataLoader.h"
#include "game/save/LastGameDataLoader.h"
#include "game/support/TableFixture.h"
#include "platform/desktop/DiskFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

/// The table of the game's tests, without the test.
class Table final : public game::testing::TableFixture
{
public:
    using TableFixture::Deal;
    using TableFixture::Game;
    using TableFixture::log;
    using TableFixture::PileNamed;
    using TableFixture::Run;
    using TableFixture::savedGames;
    void TestBody() override {}
};

void MoveWithSave(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / "quorendil-bench-move";
    std::filesystem::remove_all(folder);
    Table table;
    platform::desktop::DiskFiles disk(folder, table.log);
    foundation::LoadingBinary files(disk);
    game::GameDataLoader data(files, table.log);
    game::LastGameDataLoader saved(data);
    saved.Initialize();
    table.Deal(821);
    table.Run(3); // the deal's own animation
    auto& stock = static_cast<game::DeckOfCards&>(table.PileNamed("stock"));
    for (auto _ : state)
    {
        stock.OnClick();
        table.Run(1.0 / 60);
        saved.SaveGame(*table.savedGames.saved, table.Game());
        state.PauseTiming();
        table.Run(0.5); // the card lands before the next tap
        state.ResumeTiming();
    }
    state.counters["saves"] = table.savedGames.saves;
}

} // namespace

BENCHMARK(MoveWithSave)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK_MAIN();
