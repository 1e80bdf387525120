#pragma once

#include "app/GameRun.h"
#include "app/Startup.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>

namespace app
{

/// Runs the whole game without a display on a hand-turned clock, one command at a time: the driver program
/// reads them from its input, the journey tests call `Execute`. Every answer holds "ok", "ms" and, on a
/// failure, "error".
class Driver
{
public:
    Driver(const Startup& startup, engine::ILogSink& sink);

    [[nodiscard]] nlohmann::ordered_json Execute(std::string_view line);
    /// Answers each line of `input` with "= " and the answer; at the end of the input, or once a monkey has found
    /// a fault, the game quits. Answers the exit code: 1 after a monkey's fault, else 0.
    int Run(std::istream& input, std::ostream& output);

    [[nodiscard]] engine::Engine& GetEngine() { return _run.Game().GetEngine(); }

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
    Answer Monkey(std::string_view rest);
    Answer Switch(std::string_view rest, const std::string& command, const std::function<void(bool)>& turn);
    /// `X,Y`, or what the game names a card, a pile or a node; none if it is not on screen.
    [[nodiscard]] std::optional<glm::vec2> Target(std::string_view target);
    [[nodiscard]] DrivenGame& Game() { return _run.Game(); }

    GameRun _run;
    bool _monkeyFailed = false;
};

} // namespace app
