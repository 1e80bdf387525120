/*
 * Tests work that leaves the main thread and comes back. A job runs on a worker, but its task
 * completes only when a frame on the main thread takes the result in, so the tests alternate
 * between waiting for jobs and stepping frames. Atomic flags hold a job in place where a test
 * needs it to be still running.
 */
#include "engine/async/Tasks.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace
{

using engine::Task;
using engine::Tasks;

// An upper limit for one wait, so that a stuck worker fails a test instead of hanging it.
constexpr auto Patience = std::chrono::seconds(5);

/// Frames until the task ends, waiting for the workers between them as the driver does.
template <typename T>
void RunUntilDone(support::FrameLoop& loop, const Task<T>& task)
{
    // Gives up after 1000 frames. The task may then still be unfinished, which is left to the
    // caller's checks.
    for (int i = 0; i < 1000 && !task.IsDone(); ++i)
    {
        loop.tasks.WaitForJobs(Patience);
        loop.Frame();
    }
}

Task<bool> HopAndCheck(Tasks& tasks, std::thread::id main)
{
    co_await tasks.ToWorker();
    // Read between the two hops, while the coroutine is on the worker, and kept in its frame until
    // it is back.
    const bool away = std::this_thread::get_id() != main;
    co_await tasks.ToMain();
    co_return away&& std::this_thread::get_id() == main;
}

TEST(Workers, RunWorkOffTheMainThreadAndHandBackOnIt)
{
    support::FrameLoop loop;
    const auto main = std::this_thread::get_id();
    auto hop = HopAndCheck(loop.tasks, main);
    auto work = loop.tasks.RunOnWorker([main] { return std::this_thread::get_id() != main ? 7 : -1; });
    ASSERT_TRUE(loop.tasks.WaitForJobs(Patience));
    EXPECT_FALSE(work.IsDone() && hop.IsDone()) << "only the main thread's frame takes results in";
    RunUntilDone(loop, hop);
    RunUntilDone(loop, work);
    EXPECT_TRUE(hop.Result());
    EXPECT_EQ(work.Result(), 7);
    EXPECT_EQ(loop.tasks.JobsOut(), 0);
}

TEST(Workers, AFailureOnAWorkerReachesTheAwaiterOnTheMainThread)
{
    support::FrameLoop loop;
    auto work = loop.tasks.RunOnWorker([]() -> int { throw std::runtime_error("disk"); });
    RunUntilDone(loop, work);
    ASSERT_TRUE(work.Failed());
    EXPECT_THROW(work.Result(), std::runtime_error);
}

TEST(Workers, ATaskDroppedWhileAwayEndsWhenItComesBack)
{
    support::FrameLoop loop;
    // Both flags live outside the block, because the job still uses them after its task has been
    // dropped.
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    {
        auto work = loop.tasks.RunOnWorker([&] {
            while (!release)
                std::this_thread::yield();
            finished = true;
        });
    }
    // Dropping the task does not stop the job or wait for it; it still counts as out.
    EXPECT_EQ(loop.tasks.JobsOut(), 1);
    release = true;
    loop.tasks.WaitForJobs(Patience);
    // This frame takes the finished job in, and that is when the count falls.
    loop.Frame();
    EXPECT_TRUE(finished);
    EXPECT_EQ(loop.tasks.JobsOut(), 0); // and LeakSanitizer sees its frame freed
}

TEST(Workers, ShutdownLetsRunningWorkFinishAndDropsWhatNeverStarted)
{
    // A single worker, which the first job keeps busy so that the two after it stay in the queue.
    support::FrameLoop loop(1);
    std::atomic<bool> release{false};
    std::atomic<bool> running{false};
    std::atomic<int> ran{0};
    auto first = loop.tasks.RunOnWorker([&] {
        running = true;
        while (!release)
            std::this_thread::yield();
        ++ran;
    });
    auto second = loop.tasks.RunOnWorker([&] { ++ran; });
    loop.tasks.Forget(loop.tasks.RunOnWorker([&] { ++ran; }));
    // The first job must have begun before the shutdown, or it could be dropped unstarted like the
    // others.
    while (!running)
        std::this_thread::yield();
    // Shutdown waits on this thread for the running job, so the release has to come from another
    // one. The short sleep gives Shutdown time to begin first.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    loop.tasks.Shutdown();
    opener.join();
    // Only the first job counted; the queued ones were discarded.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(first.IsDone()) << "stopped on its way back: it never resumes";
    auto after = loop.tasks.RunOnWorker([] { return 3; });
    ASSERT_TRUE(after.IsDone()) << "with the workers gone, work runs in place";
    EXPECT_EQ(after.Result(), 3);
}

} // namespace
