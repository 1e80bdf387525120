#pragma once

#include "backend/levelconfig/DailyConfigNetworkController.h"
#include "engine/async/Task.h"
#include "game/model/Daily.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace shell
{

/// Which deal each calendar day plays: the backend's entry for the day when its daily list has one, else a deal
/// made from the date itself. The list is read once a run, at start-up.
class DailyChallenge
{
public:
    static constexpr float REQUEST_TIMEOUT = 4.0F;

    using DailyList = backend::NetworkDataController<backend::DailyChallengeResponse>;
    /// The list's load: the backend's within the time-out, else the cached one, else nothing.
    using LoadList = std::function<void(float timeout, DailyList::Completion completion)>;

    explicit DailyChallenge(LoadList dailyList) : _dailyConfigNetworkController(std::move(dailyList)) {}

    /// Reads the backend's list, else the one cached by an earlier run; never fails.
    engine::Task<> Initialize();
    /// Takes the list's entries in order. An entry whose date is not "yyyy-MM-dd" is skipped, and of two
    /// entries for one day the first holds.
    void Fill(const backend::DailyChallengeData& data);

    [[nodiscard]] game::Daily GetDailyChallengeData(std::chrono::year_month_day date) const;
    /// year × 10000 + month × 100 + day: 5 March 2024 gives 20240305.
    [[nodiscard]] static std::int32_t GetUnavailableCalendarSeed(std::chrono::year_month_day date);

    [[nodiscard]] std::size_t Count() const { return DailySeed.size(); }

private:
    LoadList _dailyConfigNetworkController;
    std::map<std::chrono::sys_days, game::Daily> DailySeed;
};

} // namespace shell
