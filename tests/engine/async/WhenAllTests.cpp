/*
 * Tests joining several tasks: waiting for all of them, and waiting for whichever ends first. The
 * inputs are tasks that end or fail after a set number of frames, and the tests step the loop to
 * see when the joined task ends and with what.
 */
#include "engine/async/CompletionSource.h"
#include "engine/async/WhenAll.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using engine::CompletionSource;
using engine::Task;

Task<> FailAfter(engine::Tasks& tasks, int frames, const char* message)
{
    co_await tasks.DelayFrames(frames);
    throw std::runtime_error(message);
}

/// Notes whether it was still waiting when it went away.
Task<> Watched(Task<> inner, int& unfinished)
{
    // Its destructor runs both when the coroutine finishes and when its frame is destroyed in the
    // middle of a wait. The done flag tells the two apart.
    struct Note
    {
        int* unfinished;
        bool done = false;
        ~Note() { *unfinished += done ? 0 : 1; }
    } note{&unfinished};
    co_await inner;
    note.done = true;
}

TEST(WhenAll, EndsWhenAllHaveEndedAndThenReportsTheFirstFailure)
{
    support::FrameLoop loop;
    // The third task fails in frame 1, the second in frame 2, and the first ends in frame 3. The
    // failure reported is "second": first goes by the order of the arguments, not by time.
    auto all = engine::WhenAll(loop.tasks.DelayFrames(3), FailAfter(loop.tasks, 2, "second"),
                               FailAfter(loop.tasks, 1, "third"));
    loop.Frame();
    loop.Frame();
    EXPECT_FALSE(all.IsDone()) << "a failure does not cut the wait for the others short";
    loop.Frame();
    ASSERT_TRUE(all.IsDone());
    try
    {
        all.Result();
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "second");
    }
    // With nothing to wait for, the join is done at once.
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<>>{}).IsDone());
}

TEST(WhenAny, AnswersTheFirstToEndAndCancelsTheRest)
{
    support::FrameLoop loop;
    CompletionSource<> closed;
    int unfinished = 0;
    auto any = engine::WhenAny(Watched(closed.Wait(), unfinished), Watched(loop.tasks.Delay(0.5), unfinished));
    loop.Run(0.2);
    closed.TrySetResult();
    ASSERT_TRUE(any.IsDone());
    EXPECT_EQ(any.Result(), 0U);
    // The closed wait finished normally, so the one count comes from the delay, whose frame was
    // ended early.
    EXPECT_EQ(unfinished, 1) << "the delay was cancelled";
    loop.Run(1);
    EXPECT_EQ(loop.tasks.Pending(), 0U);

    // A failure counts as ending first: it is passed on, not skipped in favour of the slower task.
    auto failed = engine::WhenAny(FailAfter(loop.tasks, 1, "first"), loop.tasks.DelayFrames(5));
    loop.Frame();
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // A delay of zero is done when it is created, so the answer is index 0 without a frame.
    auto already = engine::WhenAny(loop.tasks.Delay(0), loop.tasks.NextFrame());
    ASSERT_TRUE(already.IsDone());
    EXPECT_EQ(already.Result(), 0U);
}

} // namespace
