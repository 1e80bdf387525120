#pragma once

#include <cstdint>
#include <string>

namespace game
{

/// One daily deal: the backend's id of the entry ("-1" when the deal comes from the date alone), the day as
/// "yyyy-MM-dd", and the seed of its deal.
struct Daily
{
    std::string id;
    std::string date;
    std::int32_t dealId = 0;

    friend bool operator==(const Daily&, const Daily&) = default;
};

/// The flags a daily game carries from the calendar.
struct DailyGameContext
{
    bool isAlreadyWonDailyGame = false; // the day was already won when the game started
    bool isRewardVideoGame = false;     // the day was unlocked by a rewarded video
};

} // namespace game
