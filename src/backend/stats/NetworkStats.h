#pragma once

#include "backend/stats/RequestHistoryController.h"
#include "backend/stats/ResultPostControllers.h"
#include "bridge/core/IGuidSource.h"

#include <chrono>
#include <memory>

namespace backend
{

/// Where the game reports its finished games. Each becomes a record in a persistent queue, ordinary
/// games in one and daily games in the other, sent in the background until the backend accepts it.
class NetworkStats
{
public:
    struct Services
    {
        bridge::NetworkService& network;
        foundation::LoadingBinary& files;
        bridge::IScheduler& scheduler;
        const bridge::ITimeSource& time;
        bridge::IGuidSource& guids;
        engine::Log& log;
    };

    explicit NetworkStats(Services services);

    /// Makes the two queues and their folder.
    void Initialize();
    /// The quit hook: writes whatever save is still waiting before the process ends.
    void Dispose();

    void RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                             bool isCompleted);
    void RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                            bool isCompleted, std::string configId, std::string date);

    /// Reads both files; `done` runs when both are read.
    void LoadingAppRequestControllersHistory(std::function<void()> done);
    /// Sends the daily queue, then the levels queue, each when it holds records and was not sent within
    /// the retry interval.
    void CheckAllControllersForSend();

    [[nodiscard]] LevelsHistoryController& Levels() { return *_levelsHistoryController; }
    [[nodiscard]] DailyHistoryController& Daily() { return *_dailyHistoryController; }

    /// The completion time as the backend sorts it, "yyyy-MM-ddTHH:mm:ss": local time, no fraction, no zone.
    [[nodiscard]] static std::string FormatSortable(std::chrono::local_seconds time);

private:
    void CheckRequestController(IRequestController& controller, std::function<void()> done);
    [[nodiscard]] std::string NewObjectId();

    Services _services;
    std::chrono::seconds _retryInterval;
    LevelsRequestController _levelsPost;
    DailyRequestController _dailyPost;
    std::unique_ptr<DailyHistoryController> _dailyHistoryController;
    std::unique_ptr<LevelsHistoryController> _levelsHistoryController;
};

} // namespace backend
