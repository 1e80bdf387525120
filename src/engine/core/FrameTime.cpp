/*
 * Derives each frame's clocks from the frame before, clamping real time before scaling it, so a 2
 * s stall at time scale 0.5 adds 1/6 s of scaled time.
 */
#include "engine/core/FrameTime.h"

#include <algorithm>

namespace engine
{

FrameTime FrameTime::Next(double elapsedSeconds) const
{
    const double real = std::clamp(elapsedSeconds, 0.0, MaxDelta);
    const double scaled = real * timeScale;
    return {static_cast<float>(scaled), static_cast<float>(real), time + scaled,
            unscaledTime + real,        frameCount + 1,           timeScale};
}

} // namespace engine
