#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine
{

class Tasks;

namespace detail
{

/// When a frame wait is over.
struct WaitCondition
{
    enum class Kind
    {
        Time,         // scaled frame time reaches `due`
        UnscaledTime, // unscaled frame time reaches `due`
        Frame,        // the frame count reaches `due`
        Pass,         // the next pass over the waits, in this frame if it has not run yet
        Predicate,    // `predicate` answers true
    };
    explicit WaitCondition(Kind kind, double due = 0, std::function<bool()> predicate = {})
        : kind(kind), due(due), predicate(std::move(predicate))
    {
    }

    Kind kind;
    double due;
    std::function<bool()> predicate;
    bool background = false; // a poll that repeats for the whole run
};

/// Awaits a condition checked once a frame in `Tasks::ResumeDue`, or the cancellation of its token.
class FrameWait
{
public:
    FrameWait(Tasks& tasks, WaitCondition condition, CancellationToken token);
    FrameWait(FrameWait&& other) noexcept; // only before it waits
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;
    FrameWait& operator=(FrameWait&&) = delete;
    ~FrameWait();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> self);
    void await_resume() const;

private:
    friend class engine::Tasks;
    bool IsDue(const FrameTime& frame);
    [[nodiscard]] bool Met(const FrameTime& frame) const;

    Tasks* _tasks;
    WaitCondition _condition;
    CancellationToken _token;
    std::coroutine_handle<> _self;
    std::exception_ptr _failure; // from the predicate, rethrown into the waiting task
};

} // namespace detail

/// Sends the awaiting task to a worker thread.
class WorkerSwitch
{
public:
    static constexpr bool switchesThread = true;
    explicit WorkerSwitch(Tasks& tasks) : _tasks(&tasks) {}
    [[nodiscard]] bool await_ready() const;
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> self);
    void await_resume() const {}

private:
    Tasks* _tasks;
};

/// Brings the awaiting task back to the main thread, where `Tasks::RunFinishedJobs` resumes it.
class MainSwitch
{
public:
    static constexpr bool switchesThread = true;
    explicit MainSwitch(Tasks& tasks) : _tasks(&tasks) {}
    [[nodiscard]] bool await_ready() const;
    template <typename P>
    void await_suspend(std::coroutine_handle<P> self);
    void await_resume() const {}

private:
    Tasks* _tasks;
};

/// The tasks of one engine: frame waits, worker threads and the tasks that nobody awaits. Created, driven and
/// destroyed on the main thread. `now` is the engine's current frame time; waits count from it.
class Tasks
{
public:
    Tasks(Log& log, const FrameTime& now, int workers = 2);
    Tasks(const Tasks&) = delete;
    Tasks& operator=(const Tasks&) = delete;
    ~Tasks();

    Task<> NextFrame(CancellationToken token = {});
    /// Resumes at the next pass over the waits: later in this frame when that has not run yet, else the next.
    Task<> Yield(CancellationToken token = {});
    Task<> Delay(double seconds, CancellationToken token = {});
    Task<> DelayUnscaled(double seconds, CancellationToken token = {});
    /// A delay for a poll that repeats for the whole run: whoever waits for the game to come to rest does not
    /// wait for it (`Waiting`).
    Task<> PollDelay(double seconds, CancellationToken token = {});
    Task<> DelayFrames(int frames, CancellationToken token = {});
    /// Checks at once and then once a frame.
    Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

    /// `co_await tasks.ToWorker()` continues on a worker thread, `co_await tasks.ToMain()` back on the main one.
    /// A task must be back on the main thread before it ends.
    [[nodiscard]] WorkerSwitch ToWorker() { return WorkerSwitch(*this); }
    [[nodiscard]] MainSwitch ToMain() { return MainSwitch(*this); }
    /// Runs `work` on a worker; its result or failure comes back on the main thread.
    template <typename F>
    Task<std::invoke_result_t<F&>> RunOnWorker(F work);

    /// Cancels `source` once `seconds` of scaled frame time have passed.
    void CancelAfter(CancellationSource source, double seconds);
    /// The engine keeps the task, logs its failure (cancellation aside) and destroys it at shutdown at the latest.
    template <typename T>
    void Forget(Task<T> task);

    /// Frame entry points, in the frame's order.
    void RunFinishedJobs();
    void ResumeDue(const FrameTime& frame);
    /// Stops the workers and destroys the adopted tasks; waits still pending stay pending for good.
    void Shutdown();

    /// Tasks now on a worker or on their way back; a frame may wait a little for them.
    [[nodiscard]] int JobsOut() const { return _jobsOut; }
    /// Waits at most `limit` until a job has come back or none is out; answers whether one is ready.
    bool WaitForJobs(std::chrono::duration<double> limit);
    /// Tasks waiting on a frame condition, and adopted tasks still running.
    [[nodiscard]] std::size_t Pending() const;
    /// Tasks waiting on a frame condition (a delay, a frame count, a predicate); polls only when asked.
    [[nodiscard]] std::size_t Waiting(bool polls = false) const;

private:
    friend class detail::FrameWait;
    friend class WorkerSwitch;
    friend class MainSwitch;

    Task<> Wait(detail::WaitCondition condition, CancellationToken token);
    Task<> CancelLater(CancellationSource source, double seconds);
    template <typename T>
    Task<> Adopt(Task<T> task);
    void ReportFailure(std::exception_ptr failure);
    void PruneAdopted();
    void ResumeIfDue(std::size_t index, const FrameTime& frame);
    void Unregister(detail::FrameWait* wait);
    std::vector<detail::AwayJob> TakeFinished();
    /// A job is back on the main thread: answers whether it lives on (an orphan is destroyed).
    bool Land(const detail::AwayJob& job);
    [[nodiscard]] bool OnMainThread() const { return std::this_thread::get_id() == _mainThread; }
    bool SendToWorker(detail::AwayJob job);
    void SendToMain(detail::AwayJob job);

    Log& _log;
    const FrameTime& _now;
    std::thread::id _mainThread = std::this_thread::get_id();
    std::vector<detail::FrameWait*> _waiting;
    std::vector<Task<>> _adopted;
    bool _resuming = false;

    std::mutex _finishedMutex;
    std::condition_variable _jobCame;
    std::vector<detail::AwayJob> _finished;
    std::atomic<int> _jobsOut{0};
    detail::WorkerPool _pool;
};

inline bool WorkerSwitch::await_ready() const
{
    return !_tasks->OnMainThread();
}

template <typename P>
bool WorkerSwitch::await_suspend(std::coroutine_handle<P> self)
{
    return _tasks->SendToWorker({self, &self.promise()});
}

inline bool MainSwitch::await_ready() const
{
    return _tasks->OnMainThread();
}

template <typename P>
void MainSwitch::await_suspend(std::coroutine_handle<P> self)
{
    _tasks->SendToMain({self, &self.promise()});
}

template <typename F>
Task<std::invoke_result_t<F&>> Tasks::RunOnWorker(F work)
{
    using R = std::invoke_result_t<F&>;
    std::optional<detail::Stored<R>> result;
    std::exception_ptr failure;
    co_await ToWorker();
    try
    {
        if constexpr (std::is_void_v<R>)
            work(), result.emplace();
        else
            result.emplace(work());
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    co_await ToMain();
    if (!result)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<R>)
        co_return std::move(*result); // NOLINT(bugprone-unchecked-optional-access): filled, or rethrown above
}

template <typename T>
void Tasks::Forget(Task<T> task)
{
    if (task.Valid())
        _adopted.push_back(Adopt(std::move(task)));
}

template <typename T>
Task<> Tasks::Adopt(Task<T> task)
{
    try
    {
        co_await task;
    }
    catch (...)
    {
        ReportFailure(std::current_exception());
    }
}

} // namespace engine
