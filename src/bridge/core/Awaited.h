#pragma once

#include "engine/async/CompletionSource.h"

#include <functional>

namespace bridge
{

/// The task form of a callback form: `start` is called at once with the callback that completes the
/// task. The task never fails; a second answer is ignored, and one that never comes leaves it waiting.
template <typename T>
engine::Task<T> Awaited(const std::function<void(std::function<void(T)>)>& start)
{
    engine::CompletionSource<T> source;
    start([source](T value) mutable { source.TrySetResult(std::move(value)); });
    return source.Wait();
}

inline engine::Task<> Awaited(const std::function<void(std::function<void()>)>& start)
{
    engine::CompletionSource<> source;
    start([source]() mutable { source.TrySetResult(); });
    return source.Wait();
}

} // namespace bridge
