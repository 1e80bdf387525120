/*
 * Gives the driven benchmarks their common ground: an emptied folder, a start-up checked from
 * fixed arguments, a log sink that passes on errors alone, a memory reading and the run itself.
 * StartupIn writes its config into the folder, which must therefore exist first, as FreshFolder
 * sees to.
 */
#include "DrivenStart.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <variant>

namespace bench
{

void QuietSink::Write(engine::LogLevel level, std::string_view line)
{
    if (level != engine::LogLevel::Error)
        return;
    ++_errors;
    std::fprintf(stderr, "the game logged an error: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::filesystem::path FreshFolder(const std::string& name)
{
    auto folder = std::filesystem::temp_directory_path() / ("quorendil-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

app::Startup StartupIn(const std::filesystem::path& folder, const std::string& screen)
{
    std::ofstream(folder / "config.json") << "{}";
    auto checked =
        app::Startup::Check({"--data-dir", (folder / "data").string(), "--config", (folder / "config.json").string(),
                             "--now", "2026-03-28T09:00:00", "--screen", screen},
                            true, QUORENDIL_ASSETS);
    // Throws std::bad_variant_access when Check gave back something other than a Startup.
    return std::get<app::Startup>(std::move(checked));
}

// The kernel writes these figures in kB, so 204800 comes out as 200; without a matching line the
// result is 0.
double ResidentMiB(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

int RunDriven(int argc, char** argv)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}

} // namespace bench
