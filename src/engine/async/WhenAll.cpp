/*
 * Awaits a list of tasks, either one after another while holding back failures, or through
 * watchers that race to complete one shared source.
 */
#include "engine/async/WhenAll.h"

namespace engine
{

namespace detail
{

Task<> Notify(Task<> task, CompletionSource<std::size_t> first, std::size_t index)
{
    try
    {
        co_await task;
        first.TrySetResult(index);
    }
    catch (...)
    {
        first.TrySetException(std::current_exception());
    }
}

} // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr failure;
    for (auto& task : tasks)
    {
        try
        {
            co_await task;
        }
        catch (...)
        {
            // The loop goes on after a failure, so later tasks are still awaited and their own
            // failures dropped.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks)
{
    CompletionSource<std::size_t> first;
    std::vector<Task<>> watchers;
    // Wrapping stops once `first` is completed; tasks after that point get no watcher.
    for (std::size_t i = 0; i < tasks.size() && !first.IsCompleted(); ++i)
        watchers.push_back(detail::Notify(std::move(tasks[i]), first, i));
    co_return co_await first.Wait();
}

} // namespace engine
