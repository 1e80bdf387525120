#pragma once

#include <functional>

namespace bridge
{

/// Deferred work on the main thread and file work on a worker thread. Every callback given here runs on
/// the main thread, inside the frame loop, never inside the call that scheduled it.
class IScheduler
{
public:
    virtual ~IScheduler() = default;
    /// Runs `then` after `seconds` of the game's scaled frame time.
    virtual void Delay(double seconds, std::function<void()> then) = 0;
    /// As `Delay`, for a poll that repeats for the whole run: whoever waits for the game to come to rest does not
    /// wait for it.
    virtual void Poll(double seconds, std::function<void()> then) = 0;
    /// Runs `then` after `seconds` of real time, whatever the time scale.
    virtual void DelayUnscaled(double seconds, std::function<void()> then) = 0;
    /// Runs `work` on a worker thread, then `then` on the main thread.
    virtual void OnWorker(std::function<void()> work, std::function<void()> then) = 0;
};

} // namespace bridge
