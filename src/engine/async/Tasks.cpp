/*
 * Drives coroutines from a frame clock and a worker pool. A frame wait puts itself on a shared
 * list when its coroutine suspends, and ResumeDue resumes those that are met, cancelled or whose
 * predicate threw. Jobs back from the workers queue under a mutex until RunFinishedJobs lands and
 * resumes them. Shutdown stops the pool, lands the remaining jobs without resuming them, then
 * destroys the adopted tasks.
 */
#include "engine/async/Tasks.h"

#include "engine/core/ExtractIf.h"

#include <algorithm>
#include <cassert>

namespace engine
{

namespace detail
{

namespace
{

constexpr double TimeSlack = 1e-9; // frame times summed from floats must not miss a due time by a rounding error

} // namespace

FrameWait::FrameWait(Tasks& tasks, WaitCondition condition, CancellationToken token)
    : _tasks(&tasks), _condition(std::move(condition)), _token(std::move(token))
{
}

FrameWait::FrameWait(FrameWait&& other) noexcept
    : _tasks(other._tasks), _condition(std::move(other._condition)), _token(std::move(other._token))
{
    assert(!other._self && "moved while waiting");
}

FrameWait::~FrameWait()
{
    // `_self` is set only while suspended, so this catches a frame destroyed in mid-wait, whose
    // pointer must not stay on the list.
    if (_self && _tasks)
        _tasks->Unregister(this);
}

bool FrameWait::await_ready()
{
    // Pass is never ready here, or Yield would not suspend. Other conditions already met, such as
    // a delay of 0 seconds, continue without waiting for a pass.
    return _token.IsCanceled() || (_condition.kind != WaitCondition::Kind::Pass && Met(_tasks->_now));
}

void FrameWait::await_suspend(std::coroutine_handle<> self)
{
    assert(_tasks->OnMainThread() && "on a worker, a task awaits nothing but its way back to the main thread");
    _self = self;
    _tasks->_waiting.push_back(this);
}

void FrameWait::await_resume() const
{
    // A predicate's exception surfaces here, inside the waiting coroutine, and takes precedence
    // over cancellation.
    if (_failure)
        std::rethrow_exception(_failure);
    _token.ThrowIfCanceled();
}

bool FrameWait::IsDue(const FrameTime& frame)
{
    try
    {
        // A cancelled wait counts as due, so that the coroutine is resumed and await_resume can
        // throw Canceled.
        return _token.IsCanceled() || Met(frame);
    }
    catch (...)
    {
        _failure = std::current_exception();
        // Reported as due so that the coroutine wakes up to receive the failure; the pass itself
        // goes on to the other waits.
        return true;
    }
}

bool FrameWait::Met(const FrameTime& frame) const
{
    using Kind = WaitCondition::Kind;
    switch (_condition.kind)
    {
    case Kind::Time: return frame.time + TimeSlack >= _condition.due;
    case Kind::UnscaledTime: return frame.unscaledTime + TimeSlack >= _condition.due;
    case Kind::Frame: return static_cast<double>(frame.frameCount) >= _condition.due;
    case Kind::Pass: return true;
    case Kind::Predicate: return _condition.predicate();
    }
    return true;
}

} // namespace detail

using detail::WaitCondition;

Tasks::Tasks(Log& log, const FrameTime& now, int workers) : _log(log), _now(now), _pool(workers) {}

Tasks::~Tasks()
{
    Shutdown();
    for (auto* wait : _waiting)
        if (wait)
            wait->_tasks = nullptr; // its task outlives the engine's loop; it just never resumes
}

Task<> Tasks::NextFrame(CancellationToken token)
{
    return DelayFrames(1, std::move(token));
}

Task<> Tasks::Yield(CancellationToken token)
{
    return Wait(WaitCondition(WaitCondition::Kind::Pass), std::move(token));
}

Task<> Tasks::Delay(double seconds, CancellationToken token)
{
    // The due time is absolute and fixed at the call: a 2-second delay requested at time 10 is due
    // at 12.
    return Wait(WaitCondition(WaitCondition::Kind::Time, _now.time + seconds), std::move(token));
}

Task<> Tasks::DelayUnscaled(double seconds, CancellationToken token)
{
    return Wait(WaitCondition(WaitCondition::Kind::UnscaledTime, _now.unscaledTime + seconds), std::move(token));
}

Task<> Tasks::PollDelay(double seconds, CancellationToken token)
{
    WaitCondition condition(WaitCondition::Kind::Time, _now.time + seconds);
    // Waits like Delay, but Waiting leaves it out of the count unless polls are asked for.
    condition.background = true;
    return Wait(std::move(condition), std::move(token));
}

Task<> Tasks::DelayFrames(int frames, CancellationToken token)
{
    return Wait(WaitCondition(WaitCondition::Kind::Frame, static_cast<double>(_now.frameCount + frames)),
                std::move(token));
}

Task<> Tasks::WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    return Wait(WaitCondition(WaitCondition::Kind::Predicate, 0, std::move(condition)), std::move(token));
}

Task<> Tasks::Wait(WaitCondition condition, CancellationToken token)
{
    co_await detail::FrameWait(*this, std::move(condition), std::move(token));
}

void Tasks::CancelAfter(CancellationSource source, double seconds)
{
    Forget(CancelLater(std::move(source), seconds));
}

Task<> Tasks::CancelLater(CancellationSource source, double seconds)
{
    // The Canceled thrown by that early end skips the line below and is dropped by ReportFailure.
    co_await Delay(seconds, source.Token()); // ends early, quietly, when the source is cancelled by other means
    source.Cancel();
}

void Tasks::RunFinishedJobs()
{
    // The list is detached first, so jobs that finish during these resumes are left for the next
    // call. Land must come before resume, since it frees an orphaned frame whose handle may no
    // longer be used.
    for (const auto& job : TakeFinished())
        if (Land(job))
            job.handle.resume();
}

void Tasks::ResumeDue(const FrameTime& frame)
{
    assert(!_resuming && "ResumeDue is not re-entrant");
    _resuming = true;
    const auto count = _waiting.size(); // waits added meanwhile are due in a later pass
    for (std::size_t i = 0; i < count; ++i)
        ResumeIfDue(i, frame);
    // Slots are only nulled during the loop and compacted here, because erasing earlier would
    // shift the indexes still to be visited.
    std::erase(_waiting, nullptr);
    _resuming = false;
    PruneAdopted();
}

void Tasks::Shutdown()
{
    // Landing clears `away`, which lets the adopted tasks destroyed below free their frames
    // instead of merely orphaning them.
    for (const auto& job : _pool.Stop())
        Land(job);
    for (const auto& job : TakeFinished())
        Land(job);
    while (!_adopted.empty())
    {
        auto adopted = std::move(_adopted); // their destructors may adopt more
        _adopted.clear();
    }
}

bool Tasks::WaitForJobs(std::chrono::duration<double> limit)
{
    std::unique_lock lock(_finishedMutex);
    // Returns at once when no job is out, as nothing could then arrive; the predicate also absorbs
    // spurious wake-ups.
    _jobCame.wait_for(lock, limit, [this] { return !_finished.empty() || _jobsOut == 0; });
    return !_finished.empty();
}

std::size_t Tasks::Pending() const
{
    const auto waits = std::ranges::count_if(_waiting, [](const auto* wait) { return wait != nullptr; });
    // An adopted task that is suspended on a frame wait contributes to both counts.
    const auto running = std::ranges::count_if(_adopted, [](const auto& task) { return !task.IsDone(); });
    return static_cast<std::size_t>(waits + running);
}

std::size_t Tasks::Waiting(bool polls) const
{
    return static_cast<std::size_t>(std::ranges::count_if(
        _waiting, [polls](const auto* wait) { return wait && (polls || !wait->_condition.background); }));
}

void Tasks::ResumeIfDue(std::size_t index, const FrameTime& frame)
{
    auto* wait = _waiting[index];
    if (!wait || !wait->IsDue(frame))
        return;
    // Slot and handle are cleared before the resume, because the coroutine may destroy this wait
    // or grow the list while it runs; neither `wait` nor a reference into the list may be used
    // afterwards.
    _waiting[index] = nullptr;
    std::exchange(wait->_self, {}).resume();
}

void Tasks::ReportFailure(std::exception_ptr failure)
{
    try
    {
        std::rethrow_exception(std::move(failure));
    }
    catch (const Canceled&)
    {
    }
    catch (const std::exception& error)
    {
        _log.Error("A task that nobody awaited failed: {}", error.what());
    }
    catch (...)
    {
        _log.Error("A task that nobody awaited failed");
    }
}

void Tasks::PruneAdopted()
{
    auto ended = ExtractIf(_adopted, [](const Task<>& task) { return task.IsDone(); });
}

void Tasks::Unregister(detail::FrameWait* wait)
{
    // Nulls the slot rather than erasing it, since this can run in the middle of a ResumeDue pass.
    std::ranges::replace(_waiting, wait, nullptr);
}

std::vector<detail::AwayJob> Tasks::TakeFinished()
{
    const std::lock_guard lock(_finishedMutex);
    return std::exchange(_finished, {});
}

bool Tasks::Land(const detail::AwayJob& job)
{
    job.promise->away = false;
    --_jobsOut;
    if (!job.promise->orphaned)
        return true;
    job.handle.destroy();
    return false;
}

bool Tasks::SendToWorker(detail::AwayJob job)
{
    // Both marks are made before Post, as a worker may pick up the job before Post returns.
    job.promise->away = true;
    ++_jobsOut;
    if (_pool.Post(job))
        return true;
    job.promise->away = false; // the workers have stopped: carry on here
    --_jobsOut;
    return false;
}

void Tasks::SendToMain(detail::AwayJob job)
{
    {
        const std::lock_guard lock(_finishedMutex);
        _finished.push_back(job);
    }
    // Notified after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    _jobCame.notify_all();
}

} // namespace engine
