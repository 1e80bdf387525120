/*
 * Adapts the engine's tasks, clock and GUID source to the three interfaces the bridge depends on.
 * Timed and worker calls return at once: each starts a small coroutine that awaits the engine's
 * task and then runs the callback, and Forget detaches it because no caller holds the result.
 */
#pragma once

#include "bridge/core/IGuidSource.h"
#include "bridge/core/IScheduler.h"
#include "bridge/core/ITimeSource.h"
#include "engine/async/Tasks.h"
#include "engine/core/Guid.h"
#include "engine/services/IClock.h"

namespace bridge
{

/// The bridge's and the backend's needs met by the running engine: its tasks, its clock, its GUIDs.
class EngineServices final : public IScheduler, public ITimeSource, public IGuidSource
{
public:
    // Taking references rules out null, but the objects are borrowed and must outlive this one.
    EngineServices(engine::Tasks& tasks, engine::IClock& clock, engine::GuidSource& guids)
        : _tasks(&tasks), _clock(&clock), _guids(&guids)
    {
    }

    void Delay(double seconds, std::function<void()> then) override
    {
        _tasks->Forget(After(_tasks->Delay(seconds), std::move(then)));
    }
    void Poll(double seconds, std::function<void()> then) override
    {
        _tasks->Forget(After(_tasks->PollDelay(seconds), std::move(then)));
    }
    void DelayUnscaled(double seconds, std::function<void()> then) override
    {
        _tasks->Forget(After(_tasks->DelayUnscaled(seconds), std::move(then)));
    }
    void OnWorker(std::function<void()> work, std::function<void()> then) override
    {
        _tasks->Forget(Away(*_tasks, std::move(work), std::move(then)));
    }

    [[nodiscard]] double MonotonicSeconds() const override { return _clock->Monotonic(); }
    [[nodiscard]] engine::DateTime UtcNow() const override { return _clock->UtcNow(); }
    // The clock's local reading comes back typed as system time; rebuilding it from its count
    // relabels it as local time without applying a zone offset again. Fractions are floored, so
    // 12:00:00.9 becomes 12:00:00.
    [[nodiscard]] std::chrono::local_seconds LocalNow() const override
    {
        const auto local = _clock->LocalNow().ToSysTime();
        return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(local.time_since_epoch()));
    }

    [[nodiscard]] std::string NewGuid() override { return _guids->Next().ToString(); }

private:
    // The coroutine is static and takes its arguments by value, so its frame owns the callback and
    // needs no pointer to this object.
    static engine::Task<> After(engine::Task<> delay, std::function<void()> then)
    {
        co_await delay;
        then();
    }
    // The work is moved to the worker, while then stays in the frame until the work has finished.
    static engine::Task<> Away(engine::Tasks& tasks, std::function<void()> work, std::function<void()> then)
    {
        co_await tasks.RunOnWorker(std::move(work));
        then();
    }

    engine::Tasks* _tasks;
    engine::IClock* _clock;
    engine::GuidSource* _guids;
};

} // namespace bridge
