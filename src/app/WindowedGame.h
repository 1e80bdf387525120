#pragma once

#include "app/Startup.h"
#include "platform/desktop/QuitSignals.h"

namespace app
{

/// The game in its window: opens it, runs frames until the game quits, and closes it. Answers the exit code.
int RunWindowedGame(const Startup& startup, const platform::desktop::QuitSignals& quitSignals);

} // namespace app
