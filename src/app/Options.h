#pragma once

#include "engine/core/DateTime.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app
{

/// The command line of the game and of its driver.
struct Options
{
    std::filesystem::path dataDir;       // $XDG_DATA_HOME/quorendil unless given
    std::filesystem::path configFile;    // $XDG_CONFIG_HOME/quorendil/config.json unless given
    bool configGiven = false;            // then it must exist
    glm::ivec2 screen{1080, 1920};       // the virtual device screen, in pixels
    std::optional<engine::DateTime> now; // the driver's start time, given as "2026-03-28T09:00:00"
    std::optional<std::string> zone;     // the driver's time zone, as the TZ variable names one; UTC unless given
    std::optional<std::uint64_t> seed;   // where the driver's random seeds start (its GUIDs and random deals)

    /// How the program ends at once instead of running: a text for the standard output (help, version) or
    /// one line for the standard error, and the exit code.
    struct Exit
    {
        int code = 0;
        std::string text;
    };

    /// `driver`: the driver's command line, which also takes `--now`, `--zone` and `--seed`.
    static std::variant<Options, Exit> Parse(const std::vector<std::string>& arguments, bool driver);
};

} // namespace app
