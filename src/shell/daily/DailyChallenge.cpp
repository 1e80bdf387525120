/*
 * Loads the daily list once and answers which deal a date plays. Initialize turns the
 * callback-style load into an awaited one and hands its data to Fill, which keys the entries by
 * day; lookups fall back to a deal numbered from the date.
 */
#include "shell/daily/DailyChallenge.h"

#include "engine/async/CompletionSource.h"
#include "engine/core/DateTime.h"

#include <fmt/format.h>

namespace shell
{

engine::Task<> DailyChallenge::Initialize()
{
    engine::CompletionSource<std::optional<backend::DailyChallengeResponse>> loaded;
    // The callback completes a captured copy of the source, so copies must share one state for the
    // wait below to end.
    _dailyConfigNetworkController(REQUEST_TIMEOUT,
                                  [loaded](auto response) mutable { loaded.TrySetResult(std::move(response)); });
    const auto response = co_await loaded.Wait();
    // Without data the map stays empty, and every date gets its fallback deal.
    if (response && response->data)
        Fill(*response->data);
}

void DailyChallenge::Fill(const backend::DailyChallengeData& data)
{
    for (const auto& entry : data.dailies.value_or(std::vector<backend::DailyChallengeDaily>{}))
        if (const auto day = game::Daily::ParseDate(entry.date.value_or("")))
            DailySeed.try_emplace(std::chrono::sys_days(*day),
                                  game::Daily{entry.id.value_or(""), entry.date.value_or(""), entry.dealId});
}

game::Daily DailyChallenge::GetDailyChallengeData(std::chrono::year_month_day date) const
{
    if (const auto found = DailySeed.find(std::chrono::sys_days(date)); found != DailySeed.end())
        return found->second;
    // The id "-1" tells a fallback from a listed entry.
    return {"-1", engine::DateTime(date).Format("yyyy-MM-dd"), GetUnavailableCalendarSeed(date)};
}

std::int32_t DailyChallenge::GetUnavailableCalendarSeed(std::chrono::year_month_day date)
{
    return static_cast<std::int32_t>(date.year()) * 10000 + static_cast<std::int32_t>(unsigned(date.month())) * 100 +
           static_cast<std::int32_t>(unsigned(date.day()));
}

} // namespace shell
