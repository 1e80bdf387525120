/*
 * Settles what must hold before the game starts: where the assets lie, and that arguments,
 * configuration and assets can be used. Check stops at the first problem and returns it as an
 * Exit, which Finish prints and turns into the exit code.
 */
#include "app/Startup.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace app
{

namespace
{

// Follows Linux's link to the running executable, so the result does not depend on the current
// folder unless the link cannot be read.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

bool HoldsAssets(const std::filesystem::path& folder)
{
    // With an error code passed, a folder that cannot be examined counts as holding no assets
    // instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "Pictures.json", error);
}

} // namespace

std::filesystem::path Startup::FindAssets()
{
    const auto program = ProgramFolder();
    const auto beside = program / "assets";
    const auto installed = (program.parent_path() / "share" / "quorendil" / "assets").lexically_normal();
    // The folder beside the program wins if both hold assets, and is also returned if neither
    // does, so Check names it in its message. A program in /usr/bin has its installed assets in
    // /usr/share/quorendil/assets.
    return !HoldsAssets(beside) && HoldsAssets(installed) ? installed : beside;
}

std::variant<Startup, Options::Exit> Startup::Check(const std::vector<std::string>& arguments, bool driver,
                                                    const std::filesystem::path& assets)
{
    const std::string program = driver ? "quorendil-drive" : "quorendil";
    auto parsed = Options::Parse(arguments, driver);
    if (auto* exit = std::get_if<Options::Exit>(&parsed))
        return *exit;
    Startup startup{std::get<Options>(std::move(parsed)), {}, assets};
    std::error_code error;
    if (startup.options.configGiven && !std::filesystem::is_regular_file(startup.options.configFile, error))
        return Options::Exit{
            2, fmt::format("{}: --config {}: there is no such file", program, startup.options.configFile.string())};
    auto config = platform::desktop::DesktopConfig::Load(startup.options.configFile);
    if (auto* problem = std::get_if<std::string>(&config))
        return Options::Exit{2, fmt::format("{}: {}", program, *problem)};
    startup.config = std::get<platform::desktop::DesktopConfig>(std::move(config));
    // Code 1 tells missing assets from the code 2 of a bad command line or configuration.
    if (!HoldsAssets(startup.assets))
        return Options::Exit{1, fmt::format("{}: the game's assets are missing from {}; build them with scripts/run",
                                            program, startup.assets.string())};
    return startup;
}

int Finish(const Options::Exit& exit)
{
    if (exit.code == 0)
        fmt::print("{}", exit.text);
    else
        fmt::print(stderr, "{}\n", exit.text);
    return exit.code;
}

bool DebugLogWanted()
{
    const char* level = std::getenv("QUORENDIL_LOG");
    // The match is exact: "DEBUG" or an unset variable leaves it off.
    return level && std::string_view(level) == "debug";
}

} // namespace app
