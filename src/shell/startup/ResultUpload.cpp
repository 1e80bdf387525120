/*
 * Passes finished results on to the network statistics, which it initialises on construction and
 * disposes of on destruction, and turns their callback for the loaded history into a task that
 * start-up can await.
 */
#include "shell/startup/ResultUpload.h"

#include "engine/async/CompletionSource.h"

namespace shell
{

ResultUpload::ResultUpload(const backend::NetworkStats::Services& services) : _stats(services)
{
    _stats.Initialize();
}

/// The engine has stopped its workers by now, so the last write is made here, on this thread.
ResultUpload::~ResultUpload()
{
    _stats.Dispose();
}

engine::Task<> ResultUpload::LoadHistory()
{
    engine::CompletionSource<> loaded;
    // The callback carries its own copy of the source, and completing that copy ends the wait
    // below. It is mutable because a captured copy is otherwise const.
    _stats.LoadingAppRequestControllersHistory([loaded]() mutable { loaded.TrySetResult(); });
    co_await loaded.Wait();
}

void ResultUpload::RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                                       bool isCompleted)
{
    _stats.RegisterLevelsEvent(dealId, time, completedAt, isCompleted);
}

void ResultUpload::RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                                      bool isCompleted, std::string configId, std::string date)
{
    _stats.RegisterDailyEvent(dealId, time, completedAt, isCompleted, std::move(configId), std::move(date));
}

} // namespace shell
