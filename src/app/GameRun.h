#pragma once

#include "app/DrivenGame.h"
#include "app/ErrorWatch.h"
#include "app/Startup.h"

#include <memory>

namespace app
{

/// The driven game and its restarts: a restart quits the running game in the ordinary way and starts it
/// again on the same data folder, its clock going on from where the last one stopped.
class GameRun
{
public:
    GameRun(Startup startup, engine::ILogSink& sink);

    [[nodiscard]] DrivenGame& Game() { return *_game; }
    /// `seeds`: where the new run's random seeds start.
    DrivenGame& Restart(std::uint64_t seeds);
    /// Quits the running game in the ordinary way.
    void Quit() { _game->GetEngine().Shutdown(); }
    [[nodiscard]] ErrorWatch& Errors() { return _errors; }
    [[nodiscard]] const Startup& Settings() const { return _startup; }
    /// What the plug-in's stand-in answers; a change holds from the next restart on.
    [[nodiscard]] platform::desktop::DesktopConfig& PlugInAnswers() { return _startup.config; }

private:
    Startup _startup;
    ErrorWatch _errors;
    std::unique_ptr<DrivenGame> _game;
};

} // namespace app
