#pragma once

#include "engine/async/Cancellation.h"

#include <atomic>
#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine
{

template <typename T = void>
class Task;

namespace detail
{

struct PromiseBase;

/// Where a result is kept: nothing but presence for a task without one.
template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

/// The waiting side of `co_await task`: who waits, and whether the task went away instead of ending.
struct TaskLink
{
    PromiseBase* promise = nullptr;
    std::coroutine_handle<> waiting;
    bool abandoned = false;
};

struct FinalAwaiter
{
    bool await_ready() noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept;
    void await_resume() noexcept {}
};

/// What every task's coroutine frame knows about itself. A task runs on the main thread unless it is `away` on a
/// worker; while it is `running` (on some call stack) or away it cannot be destroyed, so losing its `Task` marks
/// it `orphaned` and the frame ends itself at its next suspension or on its return to the main thread.
struct PromiseBase
{
    TaskLink* awaiter = nullptr;
    std::exception_ptr failure;
    bool finished = false;
    std::atomic<bool> running{true};
    std::atomic<bool> away{false}; // set and cleared on the main thread only
    std::atomic<bool> orphaned{false};

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }
    void Rethrow() const
    {
        if (failure)
            std::rethrow_exception(failure);
    }
    template <typename A>
    auto await_transform(A&& awaitable);
};

/// Ends a frame at its final suspension: hands over to the awaiter, or frees an orphan.
std::coroutine_handle<> Finish(PromiseBase& promise, std::coroutine_handle<> self) noexcept;
/// What a `Task` does when it goes away: frees the frame, or orphans it while it runs; resumes an awaiter with
/// `Canceled`.
void Release(PromiseBase& promise, std::coroutine_handle<> self);

template <typename P>
std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<P> self) noexcept
{
    return Finish(self.promise(), self);
}

template <typename A>
concept SwitchesThread = std::remove_cvref_t<A>::switchesThread;

template <typename A>
decltype(auto) AwaiterOf(A&& awaitable)
{
    if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
        return std::forward<A>(awaitable).operator co_await();
    else
        return std::forward<A>(awaitable);
}

template <typename R>
R StaySuspended()
{
    if constexpr (std::is_same_v<R, bool>)
        return true;
    else if constexpr (!std::is_void_v<R>)
        return std::noop_coroutine();
}

/// Wraps every awaiter of a task's body, to keep `running` true exactly while the body executes and to end an
/// orphan instead of letting it wait.
template <typename Inner>
class Guarded
{
public:
    Guarded(Inner inner, PromiseBase& promise) : _inner(std::move(inner)), _promise(&promise) {}

    bool await_ready() { return _inner.await_ready(); }
    template <typename P>
    auto await_suspend(std::coroutine_handle<P> self)
    {
        using Result = decltype(_inner.await_suspend(self));
        _promise->running = false;
        if constexpr (!SwitchesThread<Inner>)
            if (_promise->orphaned)
            {
                self.destroy(); // this awaiter lives in the frame: touch nothing after
                return StaySuspended<Result>();
            }
        return _inner.await_suspend(self);
    }
    decltype(auto) await_resume()
    {
        _promise->running = true;
        return _inner.await_resume();
    }

private:
    Inner _inner;
    PromiseBase* _promise;
};

template <typename A>
auto PromiseBase::await_transform(A&& awaitable)
{
    using Inner = std::remove_cvref_t<decltype(AwaiterOf(std::forward<A>(awaitable)))>;
    return Guarded<Inner>(AwaiterOf(std::forward<A>(awaitable)), *this);
}

template <typename T>
struct Promise : PromiseBase
{
    std::optional<T> value;

    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& result)
    {
        value.emplace(std::forward<U>(result));
    }
    T Take()
    {
        if (!value) // a finished body either returned a value or failed
            std::rethrow_exception(failure);
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase
{
    Task<void> get_return_object();
    void return_void() {}
    void Take() const { Rethrow(); }
};

template <typename T>
class TaskAwaiter : TaskLink
{
public:
    explicit TaskAwaiter(Promise<T>& task) { promise = &task; }
    TaskAwaiter(TaskAwaiter&& other) noexcept : TaskLink(other) { assert(!other.waiting && "moved while waiting"); }
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter()
    {
        if (promise && promise->awaiter == this)
            promise->awaiter = nullptr; // the waiting frame is going away first
    }

    [[nodiscard]] bool await_ready() const noexcept { return promise->finished; }
    void await_suspend(std::coroutine_handle<> self) noexcept
    {
        assert(!promise->awaiter && "a task is awaited once");
        waiting = self;
        promise->awaiter = this;
    }
    T await_resume()
    {
        if (abandoned)
            throw Canceled();
        return static_cast<Promise<T>*>(promise)->Take();
    }
};

} // namespace detail

/// A coroutine that starts at once, runs on the main thread and hands its result or its failure to whoever
/// awaits it. The `Task` owns the coroutine: destroying it ends the coroutine (at once when it is suspended, at its
/// next suspension when it is running), and an awaiter of a destroyed task gets `Canceled`. Give a task that nobody
/// awaits to `Tasks::Forget`. Coroutines take their arguments by value.
template <typename T>
class [[nodiscard]] Task
{
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    Task(Task&& other) noexcept : _self(std::exchange(other._self, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _self = std::exchange(other._self, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_self); }
    [[nodiscard]] bool IsDone() const { return _self && _self.promise().finished; }
    [[nodiscard]] bool Failed() const { return IsDone() && _self.promise().failure; }
    /// The result of a finished task, or its failure rethrown; a value is moved out, so take it once.
    T Result()
    {
        assert(IsDone());
        return _self.promise().Take();
    }

    detail::TaskAwaiter<T> operator co_await() noexcept
    {
        assert(_self && "awaiting an empty task");
        return detail::TaskAwaiter<T>(_self.promise());
    }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> self) : _self(self) {}

    void Reset()
    {
        if (_self)
            detail::Release(_self.promise(), std::exchange(_self, {}));
    }

    std::coroutine_handle<promise_type> _self;
};

namespace detail
{

template <typename T>
Task<T> Promise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object()
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

} // namespace detail

} // namespace engine
