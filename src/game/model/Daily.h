#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game
{

/// One daily deal: the backend's id of the entry ("-1" when the deal comes from the date alone), the day as
/// "yyyy-MM-dd", and the seed of its deal.
struct Daily
{
    std::string id;
    std::string date;
    std::int32_t dealId = 0;

    /// The one reading of a daily's date, for the backend's list and for the won day alike: exactly
    /// "yyyy-MM-dd" of a real day, else nothing.
    [[nodiscard]] static std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);

    friend bool operator==(const Daily&, const Daily&) = default;
};

/// The flags a daily game carries from the calendar.
struct DailyGameContext
{
    bool isAlreadyWonDailyGame = false; // the day was already won when the game started
    bool isRewardVideoGame = false;     // the day was unlocked by a rewarded video
};

} // namespace game
