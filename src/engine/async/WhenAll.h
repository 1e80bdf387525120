#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

#include <cstddef>
#include <vector>

namespace engine
{

namespace detail
{

Task<> Notify(Task<> task, CompletionSource<std::size_t> first, std::size_t index);

template <typename T>
Task<> Discard(Task<T> task)
{
    co_await task;
}

template <typename... T>
std::vector<Task<>> Untyped(Task<T>... tasks)
{
    std::vector<Task<>> all;
    (all.push_back(Discard(std::move(tasks))), ...);
    return all;
}

} // namespace detail

/// Ends when every task has ended; then rethrows the first failure in the given order, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Ends as soon as one task ends, with its index (or its failure); the others are destroyed, which cancels them.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <typename... T>
Task<> WhenAll(Task<T>... tasks)
{
    return WhenAll(detail::Untyped(std::move(tasks)...));
}

template <typename... T>
Task<std::size_t> WhenAny(Task<T>... tasks)
{
    return WhenAny(detail::Untyped(std::move(tasks)...));
}

} // namespace engine
