// The whole game's budgets, through the driver on the software renderer: start-up to the first frame and
// the frames of the splash, and the memory of a game over many deals.

#include "DrivenStart.h"
#include "app/Driver.h"
#include "engine/core/Engine.h"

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

using bench::FreshFolder;
using bench::QuietSink;
using bench::ResidentMiB;
using bench::StartupIn;
using Clock = std::chrono::steady_clock;

constexpr int SplashFrames = 5 * 60; // longer than the splash shows

void Expect(app::Driver& driver, const std::string& command)
{
    const auto answer = driver.Execute(command);
    if (!answer["ok"].get<bool>())
        throw std::runtime_error(command + ": " + answer.dump());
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

/// Deal after deal from the menu, each dealt and a few cards drawn, then back to the menu; the resident
/// memory after the first deal and after the last, and every 50 deals on the standard error. The screen is
/// small, as the software renderer's time per frame, not the memory, grows with it.
void ManyDeals(benchmark::State& state)
{
    QuietSink sink;
    const auto folder = FreshFolder("deals");
    const auto startup = StartupIn(folder, "540x960"); // the driver keeps to it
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
        Expect(driver, "tap backToMenuButton");
        Expect(driver, "settle");
        if (++deals == 1)
            first = ResidentMiB();
        if (deals % 50 == 0)
            std::fprintf(stderr, "%d deals: %.1f MiB\n", deals, ResidentMiB());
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
    return bench::RunDriven(argc, argv);
}
