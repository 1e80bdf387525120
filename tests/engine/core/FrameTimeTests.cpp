/*
 * Steps a FrameTime by hand through Next and checks its deltas, running totals and frame count,
 * including the cap on long frames.
 */
#include "engine/core/FrameTime.h"

#include <gtest/gtest.h>

namespace
{

TEST(FrameTime, CountsScaledAndUnscaledTimeAndCapsAStall)
{
    engine::FrameTime time;
    time.timeScale = 0.5F;
    time = time.Next(0.1);
    EXPECT_FLOAT_EQ(time.delta, 0.05F);
    EXPECT_FLOAT_EQ(time.unscaledDelta, 0.1F);
    time = time.Next(5.0); // a breakpoint, a slow disk
    EXPECT_FLOAT_EQ(time.unscaledDelta, static_cast<float>(engine::FrameTime::MaxDelta));
    // The totals add the capped step, not the 5 seconds; at half speed, time gains half of
    // MaxDelta.
    EXPECT_DOUBLE_EQ(time.unscaledTime, 0.1 + engine::FrameTime::MaxDelta);
    EXPECT_DOUBLE_EQ(time.time, 0.05 + engine::FrameTime::MaxDelta / 2);
    EXPECT_EQ(time.frameCount, 2);
    EXPECT_EQ(time.Next(-1).unscaledDelta, 0) << "a clock that steps back counts as no time";
}

} // namespace
