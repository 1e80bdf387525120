#pragma once

#include "app/DesktopServices.h"
#include "app/DriverClock.h"
#include "app/OffscreenScreen.h"
#include "app/ScriptedEvents.h"
#include "app/Startup.h"
#include "engine/core/Engine.h"
#include "shell/table/TableQuery.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

namespace shell
{
class ProjectInstaller;
}

namespace app
{

class NodeQuery;

/// Runs the whole game without a display on a hand-turned clock, one command at a time: the driver program
/// reads them from its input, the journey tests call `Execute`. Every answer holds "ok", "ms" and, on a
/// failure, "error".
class Driver
{
public:
    Driver(const Startup& startup, engine::ILogSink& sink);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    [[nodiscard]] nlohmann::ordered_json Execute(std::string_view line);
    /// Answers each line of `input` with "= " and the answer; at the end of the input the game quits.
    void Run(std::istream& input, std::ostream& output);

    [[nodiscard]] engine::Engine& GetEngine() { return *_engine; }

private:
    using Answer = nlohmann::ordered_json;

    Answer Dispatch(const std::string& command, std::string_view rest);
    // The commands, each with the rest of its line.
    Answer Wait(std::string_view rest);
    Answer Settle(std::string_view rest);
    Answer Tap(std::string_view rest);
    Answer Drag(std::string_view rest);
    Answer Type(std::string_view rest);
    Answer Back(std::string_view rest);
    Answer Focus(std::string_view rest);
    Answer Pause(std::string_view rest);
    Answer Nodes(std::string_view rest);
    Answer State(std::string_view rest);
    Answer Shot(std::string_view rest);
    Answer Native(std::string_view rest);
    Answer Switch(std::string_view rest, const std::string& command, const std::function<void(bool)>& turn);
    void RunFrame();
    void RunFrames(int count);
    [[nodiscard]] std::optional<glm::vec2> Target(std::string_view target) const;
    /// The card table of the loaded game scene, read through `query`; none before it loads.
    [[nodiscard]] std::optional<shell::TableQuery> Table(const NodeQuery& query) const;
    [[nodiscard]] bool OnScreen(glm::vec2 point) const;

    engine::Log _log;
    std::unique_ptr<OffscreenScreen> _screen;
    DesktopServices _desktop;
    DriverClock _clock;
    ScriptedEvents _events;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<shell::ProjectInstaller> _shell; // the game on the engine; goes after the engine has quit
};

} // namespace app
