#pragma once

#include "engine/core/Event.h"

namespace shell
{

/// Whether start-up has finished: set once the game scene and the start-up loads are ready, announced once at
/// the very end of the splash.
struct StartupProgress
{
    bool sceneLoaded = false;
    engine::Event<> onSceneLoaded;
};

} // namespace shell
