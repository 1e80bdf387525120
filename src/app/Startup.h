#pragma once

#include "app/Options.h"
#include "platform/desktop/DesktopConfig.h"

#include <filesystem>
#include <variant>

namespace app
{

/// What both programs check before they touch anything: the command line, the configuration file and the assets.
struct Startup
{
    Options options;
    platform::desktop::DesktopConfig config;
    std::filesystem::path assets;

    /// The checked start, or how to end at once (help, version, or one line on what is wrong, with its exit code).
    /// `assets`: where the program's assets should be.
    static std::variant<Startup, Options::Exit> Check(const std::vector<std::string>& arguments, bool driver,
                                                      const std::filesystem::path& assets);
    /// The assets folder beside the running program, as in the build folder, or else the installed one,
    /// `share/quorendil/assets` beside the program's `bin` folder; found from the program's own path, so
    /// neither the working folder nor the prefix matters.
    static std::filesystem::path FindAssets();
};

/// Prints an exit's text where it belongs and answers its exit code.
int Finish(const Options::Exit& exit);

/// The engine log's lowest level shown: Debug when QUORENDIL_LOG=debug, else Info.
bool DebugLogWanted();

} // namespace app
