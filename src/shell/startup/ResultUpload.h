#pragma once

#include "backend/stats/NetworkStats.h"
#include "engine/async/Task.h"
#include "foundation/io/LoadingBinary.h"
#include "game/controller/IGameResults.h"

namespace shell
{

/// The results of finished games on their way to the backend: the table books each finished deal here,
/// start-up reads the records that earlier runs left and sends them, and quitting writes what is waiting.
class ResultUpload final : public game::IGameResults
{
public:
    explicit ResultUpload(const backend::NetworkStats::Services& services);
    ~ResultUpload() override;
    ResultUpload(const ResultUpload&) = delete;
    ResultUpload& operator=(const ResultUpload&) = delete;

    /// Ends when both queues have read their files.
    engine::Task<> LoadHistory();
    /// In the background, once start-up has loaded everything.
    void SendPending() { _stats.CheckAllControllersForSend(); }

    void RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                             bool isCompleted) override;
    void RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                            bool isCompleted, std::string configId, std::string date) override;

    [[nodiscard]] backend::NetworkStats& Stats() { return _stats; }

private:
    backend::NetworkStats _stats;
};

} // namespace shell
