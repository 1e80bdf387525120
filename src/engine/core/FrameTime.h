#pragma once

#include <cstdint>

namespace engine
{

/// The time of one frame, as every per-frame call sees it.
struct FrameTime
{
    /// A frame never counts for more than this, so a stall (a breakpoint, a slow disk) does not fling animations.
    static constexpr double MaxDelta = 1.0 / 3.0;

    float delta = 0;         // scaled seconds since the last frame, capped
    float unscaledDelta = 0; // real seconds since the last frame, capped
    double time = 0;         // scaled seconds since start
    double unscaledTime = 0; // real seconds since start
    std::int64_t frameCount = 0;
    float timeScale = 1;

    /// The time of the frame that follows this one after `elapsedSeconds` of real time.
    [[nodiscard]] FrameTime Next(double elapsedSeconds) const;
};

} // namespace engine
