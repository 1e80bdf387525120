// A move with its save: a tap on the stock as the table takes it (the card drawn, the step booked, the
// snapshot taken) and the next frame of its animation, then the saved game handed to the writer behind the
// frame, as the running game saves it after every step. The writer's own time on the disk (written beside,
// synced, renamed) is counted apart: no frame waits for it.

#include "engine/services/WriteBehindFiles.h"
#include "foundation/io/LoadingBinary.h"
#include "game/model/DeckOfCards.h"
#include "game/save/GameDataLoader.h"
#include "game/save/LastGameDataLoader.h"
#include "game/support/TableFixture.h"
#include "platform/desktop/DiskFiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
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
    engine::WriteBehindFiles behind(disk, table.log);
    foundation::LoadingBinary files(behind);
    game::GameDataLoader data(files, table.log);
    game::LastGameDataLoader saved(data);
    saved.Initialize();
    table.Deal(821);
    table.Run(3); // the deal's own animation
    auto& stock = static_cast<game::DeckOfCards&>(table.PileNamed("stock"));
    std::chrono::duration<double, std::milli> saving{0};
    std::chrono::duration<double, std::milli> writing{0};
    for (auto _ : state)
    {
        stock.OnClick();
        table.Run(1.0 / 60);
        const auto start = std::chrono::steady_clock::now();
        saved.SaveGame(*table.savedGames.saved, table.Game());
        saving += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        const auto queued = std::chrono::steady_clock::now();
        behind.Flush();
        writing += std::chrono::steady_clock::now() - queued;
        table.Run(0.5); // the card lands before the next tap
        state.ResumeTiming();
    }
    state.counters["saves"] = table.savedGames.saves;
    state.counters["save_ms"] = saving.count() / static_cast<double>(state.iterations());
    state.counters["disk_ms"] = writing.count() / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(MoveWithSave)->Unit(benchmark::kMicrosecond)->Iterations(500);
BENCHMARK_MAIN();
