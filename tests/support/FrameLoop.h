#pragma once

#include "RecordingLogSink.h"
#include "engine/async/Tasks.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace support
{

/// The engine's tasks and tweens on frames turned by hand, in the frame's order, with a log that records.
class FrameLoop
{
public:
    static constexpr double Step = 1.0 / 60;

    explicit FrameLoop(int workers = 2) : tasks(log, now, workers) {}

    /// One frame that took `seconds` of real time.
    void Frame(double seconds = Step)
    {
        now = now.Next(seconds);
        tasks.RunFinishedJobs();
        tasks.ResumeDue(now);
        tweens.Update(now);
    }
    /// Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = Step)
    {
        for (double passed = 0; passed + 1e-9 < seconds; passed += step)
            Frame(step);
    }
    void SetTimeScale(float scale) { now.timeScale = scale; }

    RecordingLogSink sink;
    engine::Log log{sink};
    engine::FrameTime now;
    engine::Tasks tasks;
    engine::Tweens tweens{log, now};
};

} // namespace support
