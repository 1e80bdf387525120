#pragma once

#include "engine/async/Task.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine
{

namespace detail
{

template <typename T>
struct SourceWait;

/// The shared state of a completion source: its outcome once set, and the coroutines waiting for it.
template <typename T>
struct CompletionState
{
    std::optional<Stored<T>> value;
    std::exception_ptr failure;
    std::vector<SourceWait<T>*> waiting;

    [[nodiscard]] bool Completed() const { return value || failure; }
    void ResumeAll();
    Stored<T> Take() const
    {
        if (!value) // completed, so failed
            std::rethrow_exception(failure);
        return *value;
    }
};

template <typename T>
struct SourceWait
{
    std::shared_ptr<CompletionState<T>> state;
    std::coroutine_handle<> self;

    explicit SourceWait(std::shared_ptr<CompletionState<T>> shared) : state(std::move(shared)) {}
    SourceWait(SourceWait&& other) noexcept = default;
    SourceWait(const SourceWait&) = delete;
    SourceWait& operator=(const SourceWait&) = delete;
    SourceWait& operator=(SourceWait&&) = delete;
    ~SourceWait()
    {
        if (state)
            std::erase(state->waiting, this);
    }

    [[nodiscard]] bool await_ready() const { return state->Completed(); }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        self = waiter;
        state->waiting.push_back(this);
    }
    void await_resume() const {}
};

/// One at a time, so that a waiter which destroys another waiting coroutine takes it off the list first.
template <typename T>
void CompletionState<T>::ResumeAll()
{
    while (!waiting.empty())
    {
        auto* next = waiting.front();
        waiting.erase(waiting.begin());
        next->self.resume();
    }
}

} // namespace detail

/// A task completed by hand: `Wait()` gives a task that ends when the source is given a result or a failure.
/// Any number may wait; they resume at once, on the main thread, in the call that completes the source. Copies share
/// one state.
template <typename T = void>
class CompletionSource
{
public:
    CompletionSource() = default;

    [[nodiscard]] Task<T> Wait() const { return WaitFor(_state); }
    [[nodiscard]] bool IsCompleted() const { return _state->Completed(); }

    /// Answers false, changing nothing, when the source was already completed.
    template <typename... U>
    bool TrySetResult(U&&... result)
    {
        if (IsCompleted())
            return false;
        _state->value.emplace(std::forward<U>(result)...);
        Resume();
        return true;
    }
    bool TrySetException(std::exception_ptr failure)
    {
        if (IsCompleted())
            return false;
        _state->failure = std::move(failure);
        Resume();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(Canceled())); }

private:
    static Task<T> WaitFor(std::shared_ptr<detail::CompletionState<T>> state)
    {
        co_await detail::SourceWait<T>(state);
        if constexpr (std::is_void_v<T>)
            state->Take();
        else
            co_return state->Take();
    }

    void Resume()
    {
        auto state = _state; // a waiter may destroy this source
        state->ResumeAll();
    }

    std::shared_ptr<detail::CompletionState<T>> _state = std::make_shared<detail::CompletionState<T>>();
};

} // namespace engine
