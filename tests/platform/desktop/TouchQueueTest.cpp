/*
 * Feeds presses, moves and releases into a queue and reads them back one touch per NextFrame call,
 * so events that arrive together still come out on separate frames. The order of the NextFrame
 * calls matters, because each one advances the queue.
 */
#include "platform/desktop/TouchQueue.h"

#include <gtest/gtest.h>

namespace platform::desktop
{
namespace
{

using engine::TouchPhase;

// Uses up one frame. If that frame has no touch, it records a failure and returns Canceled, a
// phase no test here expects, instead of dereferencing an empty optional.
TouchPhase PhaseOf(TouchQueue& queue)
{
    const auto touch = queue.NextFrame();
    EXPECT_TRUE(touch);
    return touch ? touch->phase : TouchPhase::Canceled;
}

TEST(TouchQueue, PressAndReleaseInOneFrameAreBothSeen)
{
    TouchQueue queue;
    queue.Press({10, 20});
    queue.Release({10, 20});
    EXPECT_EQ(PhaseOf(queue), TouchPhase::Began);
    EXPECT_EQ(PhaseOf(queue), TouchPhase::Ended);
    EXPECT_FALSE(queue.NextFrame());
}

TEST(TouchQueue, TwoClicksInOneFrameBecomeTwoTouches)
{
    TouchQueue queue;
    queue.Press({1, 1});
    queue.Release({1, 1});
    queue.Press({5, 5});
    queue.Release({5, 5});
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended};
    for (const auto phase : expected)
        EXPECT_EQ(PhaseOf(queue), phase);
    EXPECT_FALSE(queue.NextFrame());
}

TEST(TouchQueue, HeldTouchMovesToTheLatestPositionAndHoveringIsNoTouch)
{
    TouchQueue queue;
    queue.Move({3, 3});
    EXPECT_FALSE(queue.NextFrame());
    queue.Press({0, 0});
    EXPECT_EQ(PhaseOf(queue), TouchPhase::Began);
    EXPECT_EQ(PhaseOf(queue), TouchPhase::Stationary);
    // Two moves before the next frame merge into one: (8, 2) is reported and (4, 0) is not.
    queue.Move({4, 0});
    queue.Move({8, 2});
    const auto moved = queue.NextFrame();
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->phase, TouchPhase::Moved);
    EXPECT_EQ(moved->position, glm::vec2(8, 2));
    // The release carries its own position, so (9, 2) arrives with Ended and no Moved comes before
    // it.
    queue.Release({9, 2});
    const auto ended = queue.NextFrame();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->phase, TouchPhase::Ended);
    EXPECT_EQ(ended->position, glm::vec2(9, 2));
}

} // namespace
} // namespace platform::desktop
