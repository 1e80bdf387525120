#pragma once

#include "app/DesktopServices.h"
#include "app/DriverClock.h"
#include "app/OffscreenScreen.h"
#include "app/ScriptedEvents.h"
#include "app/Startup.h"
#include "engine/core/Engine.h"
#include "shell/table/TableQuery.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace shell
{
class ProjectInstaller;
}

namespace app
{

class NodeQuery;

/// One run of the whole game without a display, on a hand-turned clock: its frames, its touches through the
/// real input path, and what a driver reads of it.
class DrivenGame
{
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `startUtc`: where the hand-turned clock starts; `seeds`: where its random seeds start.
    DrivenGame(const Startup& startup, engine::ILogSink& sink, engine::DateTime startUtc,
               std::uint64_t seeds = DriverClock::FirstSeed);
    /// Quits in the ordinary way if it has not yet.
    ~DrivenGame();
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    /// One frame of 1/60 s; while a worker or HTTP job is out it first waits up to that much real time.
    void RunFrame();
    void RunFrames(int count);
    /// The real time the last frame spent waiting for workers and HTTP jobs before it ran, in seconds.
    [[nodiscard]] double LastWait() const { return _lastWait; }
    /// Runs frames until the game is at rest for two frames in a row; false after `limit` seconds of frame time.
    /// Its frames draw nothing, whatever `DrawEvery` says: nobody sees them.
    bool Settle(double limit);
    /// Start-up is over, touch is accepted and nothing moves or is pending (endless decoration and polls aside).
    [[nodiscard]] bool AtRest() const;
    /// What keeps the game from rest, in a few words; empty when it is at rest.
    [[nodiscard]] std::string Unrest() const;

    /// A press and its release a frame later.
    void Tap(glm::vec2 point);
    /// A press, twelve moves in as many frames, and the release.
    void Drag(glm::vec2 from, glm::vec2 to);

    /// `X,Y`, a card, a pile, or the topmost visible node of that name, in screen pixels; none if unknown.
    [[nodiscard]] std::optional<glm::vec2> Target(std::string_view target) const;
    [[nodiscard]] bool OnScreen(glm::vec2 point) const;
    [[nodiscard]] NodeQuery Nodes() const;
    /// The card table of the loaded game scene, read through `query`; none before it loads.
    [[nodiscard]] std::optional<shell::TableQuery> Table(const NodeQuery& query) const;
    /// `view`, `windows`, `overlay`, `locked`, `game`, `piles` and `hint`.
    [[nodiscard]] nlohmann::ordered_json State() const;

    /// From now on only every `frames`-th frame draws; 1 draws them all, 0 (as it starts) none: the driver then
    /// draws only when it looks (`DrawChanges` before a screenshot), most of a debug frame's cost being the drawing.
    void DrawEvery(int frames);
    void DrawChanges() { _engine->DrawChanges(); }

    [[nodiscard]] engine::Engine& GetEngine() { return *_engine; }
    [[nodiscard]] shell::ProjectInstaller& Shell() { return *_shell; }
    [[nodiscard]] ScriptedEvents& Events() { return _events; }
    [[nodiscard]] OffscreenScreen& Screen() { return *_screen; }
    [[nodiscard]] const DriverClock& Clock() const { return _clock; }

private:
    bool RunUntilStill(double limit);

    engine::Log _log;
    std::unique_ptr<OffscreenScreen> _screen;
    int _drawEvery = 0;
    std::int64_t _frames = 0;
    double _lastWait = 0;
    bool _settling = false;
    DesktopServices _desktop;
    DriverClock _clock;
    ScriptedEvents _events;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<shell::ProjectInstaller> _shell; // the game on the engine; goes after the engine has quit
};

} // namespace app
