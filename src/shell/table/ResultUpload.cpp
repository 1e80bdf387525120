/*
 * Turns the callback that ends the history read into a task, so a caller can await the queues
 * being ready.
 */
#include "shell/table/ResultUpload.h"

#include "engine/async/CompletionSource.h"

namespace shell
{

engine::Task<> ResultUpload::Initialize()
{
    _stats.Initialize();
    engine::CompletionSource<> read;
    _stats.LoadingAppRequestControllersHistory([read]() mutable { read.TrySetResult(); });
    co_await read.Wait();
}

} // namespace shell
