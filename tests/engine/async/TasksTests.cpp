/*
 * Tests the coroutine tasks and the frame-driven waits on one thread, with a loop that moves time
 * on by hand. Small coroutines start at once, suspend on a wait or a completion source, and note
 * in counters and flags how far they got. The tests then step frames and check when each one
 * resumes, fails, is cancelled or is destroyed. Many of them turn on order: which wait was
 * registered first, and whether a handle is dropped before, during or after its task's resumption.
 */
#include "engine/async/CompletionSource.h"
#include "engine/async/Tasks.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using engine::Canceled;
using engine::CancellationSource;
using engine::CancellationToken;
using engine::Task;
using engine::Tasks;

/// Counts how many of its kind are alive, to see that a destroyed coroutine frame let go of its locals.
struct Alive
{
    // The parameter hides the member of the same name, hence this-> in the body.
    explicit Alive(int& count) : count(&count) { ++*this->count; }
    // A copy would lower the count without having raised it, so copying is ruled out.
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
    ~Alive() { --*count; }
    int* count;
};

Task<int> Immediate(int value)
{
    co_return value;
}

Task<int> Throwing()
{
    throw std::runtime_error("broken");
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the task.
    co_return 0;
}

// The inner task is taken by value, so this frame owns it for as long as it waits. The Tasks
// object is only referenced and has to outlive the frame.
Task<int> AddAfterFrame(Tasks& tasks, Task<int> inner, int more)
{
    co_await tasks.NextFrame();
    // co_await binds tighter than the plus, so the sum uses the inner result. If the inner task
    // failed, its exception is rethrown here and fails this task too.
    co_return co_await inner + more;
}

Task<> Guarded(Tasks& tasks, int& alive, bool& resumed, double seconds)
{
    // Created before the wait, so it lives in the suspended frame and goes away when that frame is
    // destroyed.
    const Alive guard(alive);
    co_await tasks.Delay(seconds);
    resumed = true;
}

// Turns cancellation into a text that a test can compare. Any other exception passes through and
// fails the task.
Task<std::string> Outcome(Task<> wait)
{
    try
    {
        co_await wait;
        co_return "done";
    }
    catch (const Canceled&)
    {
        co_return "canceled";
    }
}

class TasksTest : public ::testing::Test
{
protected:
    support::FrameLoop loop;
    Tasks& tasks = loop.tasks;
};

TEST_F(TasksTest, RunsAtOnceAndHandsOverResultsAndFailures)
{
    auto ready = Immediate(4);
    ASSERT_TRUE(ready.IsDone());
    EXPECT_EQ(ready.Result(), 4);

    auto sum = AddAfterFrame(tasks, Immediate(40), 2);
    EXPECT_FALSE(sum.IsDone());
    loop.Frame();
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Result(), 42);

    // Throwing has already failed when it is passed in. The failure rests in the inner task until
    // it is awaited after the frame.
    auto failed = AddAfterFrame(tasks, Throwing(), 2);
    loop.Frame();
    ASSERT_TRUE(failed.Failed());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(TasksTest, WaitsCountTheirOwnKindOfTime)
{
    struct Case
    {
        const char* name;
        Task<> (*start)(Tasks&);
        int framesBeforeDue; // at 1/60 s a frame, time scale 0.5
    };
    // A frame adds 1/60 s unscaled and, at scale 0.5, 1/120 s scaled. The scaled 0.1 s is thus due
    // in the 12th frame and the unscaled one in the 6th, and each row holds one frame less than
    // that.
    const Case cases[] = {
        {"next frame", [](Tasks& t) { return t.NextFrame(); }, 0},
        {"three frames", [](Tasks& t) { return t.DelayFrames(3); }, 2},
        {"scaled 0.1 s", [](Tasks& t) { return t.Delay(0.1); }, 11},
        {"unscaled 0.1 s", [](Tasks& t) { return t.DelayUnscaled(0.1); }, 5},
    };
    loop.SetTimeScale(0.5F);
    for (const auto& c : cases)
    {
        auto wait = c.start(tasks);
        for (int i = 0; i < c.framesBeforeDue; ++i)
            loop.Frame();
        EXPECT_FALSE(wait.IsDone()) << c.name;
        loop.Frame();
        EXPECT_TRUE(wait.IsDone()) << c.name;
    }
}

TEST_F(TasksTest, NextFrameMeansTheNextFrameWhereverItIsAwaited)
{
    // Only the clock moves here; the pass over the waits is made by hand further down, to get in
    // between the two.
    loop.now = loop.now.Next(support::FrameLoop::Step); // a frame begins; its per-frame calls run before its tasks
    auto beforeThePass = tasks.NextFrame();
    auto yielded = tasks.Yield();
    EXPECT_FALSE(yielded.IsDone());
    tasks.ResumeDue(loop.now);
    // The wait was asked for within this frame, so this frame's own pass must not end it.
    EXPECT_FALSE(beforeThePass.IsDone());
    EXPECT_TRUE(yielded.IsDone()) << "a yield resumes later in the same frame";
    loop.Frame();
    EXPECT_TRUE(beforeThePass.IsDone());
}

TEST_F(TasksTest, WaitUntilChecksAtOnceThenEveryFrame)
{
    int calls = 0;
    bool open = false;
    auto wait = tasks.WaitUntil([&] {
        ++calls;
        return open;
    });
    EXPECT_EQ(calls, 1);
    loop.Frame();
    open = true;
    // Opening the gate resumes nothing by itself: the condition is read again in the next frame,
    // which makes the third call.
    EXPECT_FALSE(wait.IsDone());
    loop.Frame();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(calls, 3);

    auto already = tasks.WaitUntil([] { return true; });
    EXPECT_TRUE(already.IsDone());
    // The counter stands at 3. The check at once makes it 4 and returns false, and the next frame
    // makes it 5 and throws, so the failure comes out of the frame loop and ends up in the task.
    auto broken = tasks.WaitUntil([&]() -> bool {
        if (++calls > 4)
            throw std::runtime_error("bad");
        return false;
    });
    loop.Frame();
    EXPECT_TRUE(broken.Failed());
}

TEST_F(TasksTest, DestroyingAWaitingTaskFreesItAndNothingResumesLater)
{
    int alive = 0;
    bool resumed = false;
    {
        auto task = Guarded(tasks, alive, resumed, 0.05);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    // Runs past the 0.05 s at which the wait would have been due, so a leftover entry would have
    // its chance to resume the freed frame.
    loop.Run(0.1);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(tasks.Pending(), 0U);
}

TEST_F(TasksTest, WaitingCountsDelaysAndFramesUntilDueButPollsOnlyWhenAsked)
{
    auto poll = tasks.PollDelay(1);
    auto delay = tasks.Delay(0.5);
    auto frames = tasks.DelayFrames(3);
    // The delay and the frame wait count; the poll is added only when asked for with true.
    EXPECT_EQ(tasks.Waiting(), 2U);
    EXPECT_EQ(tasks.Waiting(true), 3U);
    loop.Run(0.1);
    EXPECT_EQ(tasks.Waiting(), 1U) << "the frames are over";
    loop.Run(0.5);
    EXPECT_EQ(tasks.Waiting(), 0U);
    EXPECT_EQ(tasks.Waiting(true), 1U);
    loop.Run(0.5);
    EXPECT_TRUE(poll.IsDone());
    EXPECT_EQ(tasks.Waiting(true), 0U);
}

Task<> DestroyOther(Tasks& tasks, Task<>& other)
{
    co_await tasks.NextFrame();
    other = Task<>(); // in the same pass over the waits as the other's resumption
}

TEST_F(TasksTest, ATaskResumedInAPassMayDestroyAnotherDueInTheSamePass)
{
    int alive = 0;
    bool resumed = false;
    Task<> victim;
    // Started before the victim, so its wait comes first in the pass. It holds a reference to the
    // still empty handle, which is filled on the next line.
    auto killer = DestroyOther(tasks, victim);
    victim = Guarded(tasks, alive, resumed, 1.0 / 120); // due in the same frame, after the killer
    loop.Frame();
    EXPECT_TRUE(killer.IsDone());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(alive, 0);
}

Task<> DestroySelf(Tasks& tasks, Task<>& self, int& alive, int& stepsAfter)
{
    const Alive guard(alive);
    co_await tasks.NextFrame();
    self = Task<>(); // the task is running: it ends at its next suspension
    ++stepsAfter;
    co_await tasks.NextFrame();
    ++stepsAfter;
}

TEST_F(TasksTest, ATaskThatLosesItsHandleWhileRunningEndsAtItsNextSuspension)
{
    int alive = 0;
    int stepsAfter = 0;
    Task<> self;
    // The coroutine runs up to its first wait before the assignment happens, so the handle is in
    // place by the time a frame resumes it.
    self = DestroySelf(tasks, self, alive, stepsAfter);
    loop.Frame();
    // The step after the handle was dropped still runs, because a running frame cannot be freed
    // under itself. The second wait is where it ends.
    EXPECT_EQ(stepsAfter, 1);
    EXPECT_EQ(alive, 0);
    loop.Frame();
    EXPECT_EQ(stepsAfter, 1);
}

/// Awaits a task that somebody else holds.
Task<std::string> OutcomeOfHeld(Task<>& task)
{
    try
    {
        // The task is awaited by reference, so its holder can destroy it in the middle of the
        // wait, which a task owned by this frame would not allow.
        co_await task;
        co_return "done";
    }
    catch (const Canceled&)
    {
        co_return "canceled";
    }
}

TEST_F(TasksTest, AnAwaiterOfADestroyedTaskIsCanceled)
{
    Task<> held = tasks.Delay(1);
    auto watcher = OutcomeOfHeld(held);
    EXPECT_FALSE(watcher.IsDone());
    held = Task<>();
    // No frame is needed: dropping the task resumes its awaiter directly.
    ASSERT_TRUE(watcher.IsDone());
    EXPECT_EQ(watcher.Result(), "canceled");
}

TEST_F(TasksTest, CancellationEndsAWaitWithCanceled)
{
    CancellationSource source;
    auto outcome = Outcome(tasks.Delay(10, source.Token()));
    loop.Frame();
    source.Cancel();
    EXPECT_FALSE(outcome.IsDone()) << "a wait notices its cancellation in the frame loop";
    loop.Frame();
    ASSERT_TRUE(outcome.IsDone());
    EXPECT_EQ(outcome.Result(), "canceled");

    auto late = Outcome(tasks.NextFrame(source.Token()));
    ASSERT_TRUE(late.IsDone()) << "a cancelled token does not wait at all";
    EXPECT_EQ(late.Result(), "canceled");
}

TEST_F(TasksTest, ABudgetOfFrameTimeCancelsALinkedSource)
{
    CancellationSource stop;
    CancellationSource budget;
    // The budget counts scaled time. At scale 0.5, running 0.9 s uses 0.45 of it, and another 0.2
    // s brings it to 0.55, past the limit of 0.5.
    tasks.CancelAfter(budget, 0.5);
    auto linked = CancellationSource::Linked({stop.Token(), budget.Token()});
    loop.SetTimeScale(0.5F);
    loop.Run(0.9);
    EXPECT_FALSE(linked.IsCanceled());
    loop.Run(0.2);
    EXPECT_TRUE(budget.IsCanceled());
    EXPECT_TRUE(linked.IsCanceled());
    // Cancellation passes from a source to those linked to it, not back to the other sources.
    EXPECT_FALSE(stop.IsCanceled());

    auto byHand = CancellationSource::Linked({stop.Token()});
    stop.Cancel();
    EXPECT_TRUE(byHand.IsCanceled());
    EXPECT_THROW(byHand.Token().ThrowIfCanceled(), Canceled);
    EXPECT_FALSE(CancellationToken().IsCanceled());
}

TEST_F(TasksTest, CompletionSourceResumesEveryWaiterOnceWithItsOutcome)
{
    engine::CompletionSource<int> source;
    auto first = AddAfterFrame(tasks, source.Wait(), 1);
    auto second = AddAfterFrame(tasks, source.Wait(), 2);
    // Both tasks wait for a frame first; after this one they are suspended on the source.
    loop.Frame();
    EXPECT_TRUE(source.TrySetResult(10));
    EXPECT_FALSE(source.TrySetResult(20));
    // Setting the result resumes both waiters inside the call, with no frame in between.
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_EQ(first.Result(), 11);
    EXPECT_EQ(second.Result(), 12);
    // A wait that starts after the result was set is done at once and still gets the first value,
    // 10.
    auto afterwards = source.Wait();
    EXPECT_EQ(afterwards.Result(), 10);

    engine::CompletionSource<> failing;
    auto failed = failing.Wait();
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_THROW(failed.Result(), std::runtime_error);
    engine::CompletionSource<> canceled;
    auto outcome = Outcome(canceled.Wait());
    canceled.TrySetCanceled();
    EXPECT_EQ(outcome.Result(), "canceled");
}

// The source is taken by value. Its copies share one state, so setting the test's own object
// resumes the waiters.
Task<> DestroyWhenSet(engine::CompletionSource<> source, Task<>& other, int& runs)
{
    co_await source.Wait();
    ++runs;
    other = Task<>();
}

TEST_F(TasksTest, AWaiterOfACompletionSourceMayDestroyAnotherWaiter)
{
    engine::CompletionSource<> source;
    int runs = 0;
    Task<> second;
    auto first = DestroyWhenSet(source, second, runs);
    second = DestroyWhenSet(source, first, runs);
    source.TrySetResult();
    // Each waiter destroys the other, so whichever runs first is the only one. That is the first
    // to wait, since the second handle is the empty one.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(second.Valid());
}

TEST_F(TasksTest, AnUnawaitedFailureIsLoggedAndTheTaskEndsAtShutdown)
{
    int alive = 0;
    bool resumed = false;
    tasks.Forget(Throwing());
    tasks.Forget(Outcome(tasks.Delay(1)));
    CancellationSource source;
    source.Cancel();
    // The token is already cancelled, so this task ends with Canceled right away, and that must
    // not be logged.
    tasks.Forget(tasks.NextFrame(source.Token()));
    tasks.Forget(Guarded(tasks, alive, resumed, 100));
    loop.Frame();
    EXPECT_EQ(loop.sink.Count(engine::LogLevel::Error), 1) << "cancellation is no failure";
    EXPECT_NE(loop.sink.lines.at(0).text.find("broken"), std::string::npos);
    EXPECT_EQ(alive, 1);
    tasks.Shutdown();
    EXPECT_EQ(alive, 0);
    // Shutdown destroys the waiting frames and does not resume them, so their locals go but the
    // code after the wait does not run.
    EXPECT_FALSE(resumed);
}

} // namespace
