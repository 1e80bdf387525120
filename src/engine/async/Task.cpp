/*
 * Settles who frees a coroutine frame, and who is resumed next, when the body ends or its Task
 * goes away.
 */
#include "engine/async/Task.h"

namespace engine::detail
{

std::coroutine_handle<> Finish(PromiseBase& promise, std::coroutine_handle<> self) noexcept
{
    assert(!promise.away && "a task must come back to the main thread before it ends");
    promise.running = false;
    promise.finished = true;
    if (promise.orphaned)
    {
        self.destroy();
        return std::noop_coroutine();
    }
    auto* link = std::exchange(promise.awaiter, nullptr);
    return link ? link->waiting : std::noop_coroutine();
}

void Release(PromiseBase& promise, std::coroutine_handle<> self)
{
    // Taken out before destroy(), because the promise lies inside the frame and is gone with it.
    auto* link = std::exchange(promise.awaiter, nullptr);
    if (promise.running || promise.away)
        promise.orphaned = true;
    else
        self.destroy();
    if (!link)
        return;
    // Set before the resume, as the awaiter reads it to throw Canceled.
    link->abandoned = true;
    link->promise = nullptr;
    link->waiting.resume();
}

} // namespace engine::detail
