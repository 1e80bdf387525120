/*
 * Turns each finished game into a record with a fresh id, puts it in the levels or the daily queue
 * and asks that queue to send at once. Records the backend has not accepted stay queued for
 * CheckAllControllersForSend. Initialize must run before the other queue operations, since it
 * creates both queues.
 */
#include "backend/stats/NetworkStats.h"

#include "bridge/network/Iso8601DateTimeFormatConverter.h"

namespace backend
{

// The queues keep pointers to these two post controllers, which are declared before them and so
// are destroyed after them.
NetworkStats::NetworkStats(Services services)
    : _services(services),
      _retryInterval(std::chrono::hours(1)),
      _levelsPost(services.network),
      _dailyPost(services.network)
{
}

void NetworkStats::Initialize()
{
    const auto& s = _services;
    _dailyHistoryController = std::make_unique<DailyHistoryController>("daily_history.stats", _dailyPost, s.files,
                                                                       s.scheduler, s.time, s.log);
    _levelsHistoryController = std::make_unique<LevelsHistoryController>("levels_history.stats", _levelsPost, s.files,
                                                                         s.scheduler, s.time, s.log);
}

void NetworkStats::Dispose()
{
    _dailyHistoryController->Flush();
    _levelsHistoryController->Flush();
}

void NetworkStats::RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                                       bool isCompleted)
{
    // Added before the send, which posts the whole queue, so older unaccepted records go out along
    // with this one.
    _levelsHistoryController->AddRequestToHistory(
        {NewObjectId(), dealId, time, FormatSortable(completedAt), isCompleted});
    _levelsHistoryController->SendRequest([] {});
}

void NetworkStats::RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                                      bool isCompleted, std::string configId, std::string date)
{
    _dailyHistoryController->AddRequestToHistory(
        {NewObjectId(), dealId, time, FormatSortable(completedAt), isCompleted, std::move(configId), std::move(date)});
    _dailyHistoryController->SendRequest([] {});
}

void NetworkStats::LoadingAppRequestControllersHistory(std::function<void()> done)
{
    // The callback is copied into both loads, so the count is shared: 2, then 1, then 0, when
    // `done` runs once.
    auto remaining = std::make_shared<int>(2);
    auto oneDone = [remaining, done = std::move(done)] {
        if (--*remaining == 0)
            done();
    };
    _dailyHistoryController->LoadHistory(oneDone);
    _levelsHistoryController->LoadHistory(oneDone);
}

void NetworkStats::CheckAllControllersForSend()
{
    // The levels check is the daily one's `done`, so it waits for the daily reply, or runs
    // immediately if nothing is sent.
    CheckRequestController(*_dailyHistoryController,
                           [this] { CheckRequestController(*_levelsHistoryController, [] {}); });
}

void NetworkStats::CheckRequestController(IRequestController& controller, std::function<void()> done)
{
    const auto last = controller.lastSendTime();
    // Strictly more than an hour: exactly 60 minutes is not yet due. The time is taken when a send
    // starts, so a failed one also delays the next check.
    const bool due = !last || _services.time.LocalNow() - *last > _retryInterval;
    if (controller.NeedToBeSend() && due)
        return controller.SendRequest(std::move(done));
    done();
}

std::string NetworkStats::FormatSortable(std::chrono::local_seconds time)
{
    return bridge::Iso8601DateTimeFormatConverter().Write({time});
}

std::string NetworkStats::NewObjectId()
{
    return _services.guids.NewGuid();
}

} // namespace backend
