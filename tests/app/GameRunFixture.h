#pragma once

#include "app/GameRun.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace app::testing
{

/// The whole driven game on a data folder of its own, settled on its first screen.
class GameRunFixture : public ::testing::Test
{
protected:
    GameRunFixture()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1); // no sound device in a test
        Startup startup;
        startup.options.dataDir = folder.Path();
        startup.assets = QUORENDIL_ASSETS;
        run = std::make_unique<GameRun>(startup, sink);
        EXPECT_TRUE(run->Game().Settle(60));
    }

    /// A real tap on a driver's target, then frames until the game is at rest.
    void TapAndSettle(std::string_view target)
    {
        auto& game = run->Game();
        const auto at = game.Target(target);
        ASSERT_TRUE(at) << target;
        game.Tap(*at);
        EXPECT_TRUE(game.Settle(60));
    }

    support::TempFolder folder;
    support::RecordingLogSink sink;
    std::unique_ptr<GameRun> run;
};

} // namespace app::testing
