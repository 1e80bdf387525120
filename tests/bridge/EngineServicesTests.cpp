/*
 * Runs EngineServices on a hand-driven frame loop and a manual clock, checking delays against
 * scaled and unscaled time, the return from a worker to the main thread, and the clock and id
 * calls.
 */
#include "bridge/core/EngineServices.h"
#include "support/FrameLoop.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace bridge::test
{

TEST(EngineServices, DelaysFollowFrameTimeAndWorkComesBackToTheMainThread)
{
    support::FrameLoop loop;
    support::ManualClock clock;
    engine::GuidSource guids(7);
    EngineServices services(loop.tasks, clock, guids);

    std::vector<std::string> order;
    services.Delay(0.5, [&] { order.push_back("scaled"); });
    services.DelayUnscaled(1.0, [&] { order.push_back("unscaled"); });
    // At scale 0 the first 0.6 s count only for the unscaled delay. In the second run it needs 0.4
    // s more and the scaled one its full 0.5 s, so unscaled fires first.
    loop.SetTimeScale(0);
    loop.Run(0.6);
    EXPECT_EQ(order, std::vector<std::string>{}) << "scaled time stands still";
    loop.SetTimeScale(1);
    loop.Run(0.6);
    EXPECT_EQ(order, (std::vector<std::string>{"unscaled", "scaled"})) << "the scaled delay lost its first 0.6 s";

    // The worker id is written on another thread and therefore atomic; the other is written on
    // this thread during a frame. The loop is bounded, so a lost callback fails the test instead
    // of hanging it.
    std::atomic<std::thread::id> worker;
    std::thread::id then;
    services.OnWorker([&] { worker = std::this_thread::get_id(); }, [&] { then = std::this_thread::get_id(); });
    for (int i = 0; i < 600 && then == std::thread::id(); ++i)
    {
        loop.tasks.WaitForJobs(std::chrono::milliseconds(5));
        loop.Frame();
    }
    EXPECT_NE(worker.load(), std::this_thread::get_id());
    EXPECT_EQ(then, std::this_thread::get_id());
    using namespace std::chrono;
    EXPECT_EQ(services.LocalNow(), local_days(year(2026) / 3 / 28) + hours(9));
    EXPECT_EQ(services.UtcNow(), engine::DateTime::FromParts(2026, 3, 28, 9, 0, 0));
    EXPECT_EQ(services.NewGuid().size(), 36U);
    EXPECT_NE(services.NewGuid(), services.NewGuid());
}

} // namespace bridge::test
