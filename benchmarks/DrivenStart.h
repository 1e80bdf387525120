#pragma once

#include "app/Startup.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <string>

namespace bench
{

/// Drops the game's log, its lines not being what is measured, but for its errors, which go to the standard
/// error and are counted: a figure got from a failing game is worth nothing.
class QuietSink final : public engine::ILogSink
{
public:
    void Write(engine::LogLevel level, std::string_view line) override;
    [[nodiscard]] int Errors() const { return _errors; }

private:
    int _errors = 0;
};

/// A fresh folder under the temporary one, so that no saved game or statistics carry over.
std::filesystem::path FreshFolder(const std::string& name);

/// The driven game's start on a fresh data folder in `folder`, offline, on the driver's fixed date.
app::Startup StartupIn(const std::filesystem::path& folder, const std::string& screen = "1080x1920");

/// Runs the benchmarks that the command line names, the sound silenced, and lets SDL go at the end.
int RunDriven(int argc, char** argv);

/// The resident memory of this process, in MiB: now, or with "VmHWM:" the most it has had.
double ResidentMiB(std::string_view field = "VmRSS:");

} // namespace bench
