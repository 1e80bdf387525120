// The whole game's budgets, through the driver on the software renderer: start-up to the first frame and
// the frames of the splash, and the memory of a game over many deals.

#include "app/Driver.h"
#include "app/Startup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int SplashFrames = 5 * 60; // longer than the splash shows

/// Drops the log, the game's lines not being what is measured, but for its errors, which go to the standard
/// error: a figure got from a failing game is worth nothing.
class QuietSink final : public engine::ILogSink
{
public:
    void Write(engine::LogLevel level, std::string_view line) override
    {
        if (level == engine::LogLevel::Error)
            std::fprintf(stderr, "the game logged an error: %.*s\n", static_cast<int>(line.size()), line.data());
    }
};

/// A fresh data folder for each run, so that no saved game or statistics carry over.
std::filesystem::path FreshFolder(const std::string& name)
{
    auto folder = std::filesystem::temp_directory_path() / ("quorendil-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

app::Startup StartupIn(const std::filesystem::path& folder)
{
    std::ofstream(folder / "config.json") << "{}";
    auto checked = app::Startup::Check({"--data-dir", (folder / "data").string(), "--config",
                                        (folder / "config.json").string(), "--now", "2026-03-28T09:00:00"},
                                       true, QUORENDIL_ASSETS);
    return std::get<app::Startup>(std::move(checked));
}

void Expect(app::Driver& driver, const std::string& command)
{
    const auto answer = driver.Execute(command);
    if (!answer["ok"].get<bool>())
        throw std::runtime_error(command + ": " + answer.dump());
}

/// The resident memory of this process, in MiB.
double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// From nothing to the first frame drawn; then the splash frame by frame to the menu, with the longest of
/// those frames (the splash hides the loading, so no frame of it may stall).
void StartUp(benchmark::State& state)
{
    QuietSink sink;
    const auto folder = FreshFolder("startup");
    double longest = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const auto startup = StartupIn(folder);
        app::Driver driver(startup, sink);
        Expect(driver, "wait 0.016");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        for (int frame = 0; frame < SplashFrames; ++frame)
            longest = std::max(longest, driver.Execute("wait 0.016")["ms"].get<double>());
        if (driver.Execute("state")["view"] != "MainMenu")
            throw std::runtime_error("no menu after the splash");
    }
    state.counters["longest_frame_ms"] = longest;
}

/// Deal after deal from the menu, each dealt and a few moves played, then back to the menu; the resident
/// memory after the first deal and after the last.
void ManyDeals(benchmark::State& state)
{
    QuietSink sink;
    const auto folder = FreshFolder("deals");
    const auto startup = StartupIn(folder); // the driver keeps to it
    app::Driver driver(startup, sink);
    Expect(driver, "settle");
    double first = 0;
    int deals = 0;
    for (auto _ : state)
    {
        Expect(driver, deals == 0 ? "tap playButton" : "tap newDealButton");
        Expect(driver, "settle");
        for (int tap = 0; tap < 3; ++tap)
            Expect(driver, "tap stock");
        Expect(driver, "settle");
        Expect(driver, "tap backToMenuButton");
        Expect(driver, "settle");
        if (++deals == 1)
            first = ResidentMiB();
    }
    state.counters["rss_first_MiB"] = first;
    state.counters["rss_last_MiB"] = ResidentMiB();
    state.counters["deals"] = deals;
}

} // namespace

BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
/// QUORENDIL_DEALS sets the number of deals, 1,000 unless given.
const auto Deals = [] {
    const char* deals = std::getenv("QUORENDIL_DEALS");
    return deals ? std::atoi(deals) : 1000;
}();
BENCHMARK(ManyDeals)->Unit(benchmark::kMillisecond)->Iterations(Deals);

int main(int argc, char** argv)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
