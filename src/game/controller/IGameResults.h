#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace game
{

/// Where finished games go to be uploaded to the backend; the result statistics implement it.
class IGameResults
{
public:
    virtual ~IGameResults() = default;
    /// A random, winning or predefined game; `time` in whole seconds, `completedAt` in local time.
    virtual void RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                                     bool isCompleted) = 0;
    /// A daily game, with the day's entry id ("-1" without a backend entry) and its date text.
    virtual void RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                                    bool isCompleted, std::string configId, std::string date) = 0;
};

} // namespace game
