/*
 * Turns the command line into Options, or into an Exit that carries a code and a text; nothing is
 * printed here, as Finish does that. CLI11 collects raw strings first, and the screen and the time
 * are then checked by their own parsers, so that a bad value gets a one-line message naming the
 * option. Paths that were not given are filled in last from the XDG folders.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <regex>

namespace app
{

namespace
{

constexpr const char* Version = "1.0.0";

// An empty variable counts as unset. With HOME=/home/me and no XDG_DATA_HOME, ".local/share" gives
// /home/me/.local/share; without HOME the path is relative to the current folder.
std::filesystem::path XdgFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value && *value)
        return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / fallback;
}

std::optional<glm::ivec2> ParseScreen(const std::string& text)
{
    // The whole text must match, and at most five digits keep std::stoi from overflowing.
    // "1080x1920" passes, while "99999x240" matches the shape but fails the range check below.
    static const std::regex shape(R"(([0-9]{3,5})x([0-9]{3,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, shape))
        return std::nullopt;
    const glm::ivec2 size{std::stoi(match[1]), std::stoi(match[2])};
    const bool sensible = size.x >= 240 && size.y >= 240 && size.x <= 8192 && size.y <= 8192;
    return sensible ? std::optional(size) : std::nullopt;
}

/// The driver's local start time, held as a UTC value until its zone reads it; an impossible date or time of day
/// is refused, not replaced.
std::optional<engine::DateTime> ParseTime(const std::string& text)
{
    return engine::DateTime::Parse(text, "yyyy-MM-dd'T'HH:mm:ss", engine::DateTimeKind::Utc);
}

/// CLI11's messages, on one line.
std::string OneLine(std::string text)
{
    // A carriage return is dropped and a line feed becomes a space, so "a\r\nb" reads "a b".
    std::erase(text, '\r');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

std::variant<Options, Options::Exit> Options::Parse(const std::vector<std::string>& arguments, bool driver)
{
    const std::string program = driver ? "quorendil-drive" : "quorendil";
    CLI::App cli(driver ? "Runs Quorendil without a display, reading one command a line from standard input."
                        : "Quorendil, a game of patience.",
                 program);
    Options options;
    // An empty string stands for an option that was not given.
    std::string dataDir, configFile, screen, now, zone;
    bool version = false;
    cli.add_option("--data-dir", dataDir, "where the game keeps its saved state")->type_name("DIR");
    cli.add_option("--config", configFile, "the configuration file")->type_name("FILE");
    cli.add_option("--screen", screen, "the device screen to show, in pixels (1080x1920)")->type_name("WxH");
    // Without the driver these options are not registered, so CLI11 refuses them as unknown and
    // the program exits with code 2.
    if (driver)
    {
        cli.add_option("--now", now, "the local date and time to start at")->type_name("YYYY-MM-DDTHH:MM:SS");
        cli.add_option("--zone", zone, "the time zone of local time, such as Europe/Berlin (UTC)")->type_name("ZONE");
        // Runs over one data folder that must not repeat each other's record ids give each their own.
        cli.add_option("--seed", options.seed, "where the random seeds start (the same every run unless given)")
            ->type_name("N");
    }
    cli.add_flag("--version", version, "prints the version");

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend()); // CLI11 takes them from the back
    try
    {
        cli.parse(reversed);
    }
    catch (const CLI::CallForHelp&)
    {
        // CallForHelp derives from ParseError, so its handler must stand first, or --help would
        // end as an error.
        return Exit{0, cli.help()};
    }
    catch (const CLI::ParseError& error)
    {
        return Exit{2, fmt::format("{}: {}; see {} --help", program, OneLine(error.what()), program)};
    }
    // This comes before the values are checked, so --version wins over a bad --screen. The text
    // brings its own line break because Finish adds one to error messages only.
    if (version)
        return Exit{0, fmt::format("{} {}\n", program, Version)};
    if (!screen.empty())
    {
        const auto size = ParseScreen(screen);
        if (!size)
            return Exit{2, fmt::format("{}: --screen {}: give the width and height in pixels, such as 1080x1920",
                                       program, screen)};
        options.screen = *size;
    }
    if (!now.empty())
    {
        options.now = ParseTime(now);
        if (!options.now)
            return Exit{2, fmt::format("{}: --now {}: give a local time such as 2026-03-28T09:00:00", program, now)};
    }
    if (!zone.empty())
        options.zone = zone;
    options.dataDir =
        dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") / "quorendil" : std::filesystem::path(dataDir);
    // Startup::Check insists that the file exists only when this is set; a missing default file is
    // no error there.
    options.configGiven = !configFile.empty();
    options.configFile = configFile.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") / "quorendil" / "config.json"
                                            : std::filesystem::path(configFile);
    return options;
}

} // namespace app
