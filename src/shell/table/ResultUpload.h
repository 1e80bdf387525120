#pragma once

#include "backend/stats/NetworkStats.h"
#include "game/controller/IGameResults.h"

namespace shell
{

/// The finished games of the table, queued for the backend until it accepts them.
class ResultUpload final : public game::IGameResults
{
public:
    explicit ResultUpload(backend::NetworkStats::Services services) : _stats(services) {}

    /// Makes the queues and reads what an earlier run left in them.
    engine::Task<> Initialize();
    /// Sends what is queued, in the background.
    void SendPending() { _stats.CheckAllControllersForSend(); }
    void Dispose() { _stats.Dispose(); }

    void RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                             bool isCompleted) override
    {
        _stats.RegisterLevelsEvent(dealId, time, completedAt, isCompleted);
    }
    void RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                            bool isCompleted, std::string configId, std::string date) override
    {
        _stats.RegisterDailyEvent(dealId, time, completedAt, isCompleted, std::move(configId), std::move(date));
    }

private:
    backend::NetworkStats _stats;
};

} // namespace shell
