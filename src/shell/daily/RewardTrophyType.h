#pragma once

#include <cstdint>

namespace shell
{

/// The trophy of a month of daily wins.
enum class RewardTrophyType : std::uint8_t
{
    None = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
};

inline constexpr int BRONZE_TROPHY_NEED_DAYS = 10;
inline constexpr int SILVER_TROPHY_NEED_DAYS = 20;

/// Gold for every day of the month won, else silver from 20 won days, else bronze from 10.
constexpr RewardTrophyType TrophyLevel(int completedDays, int daysInMonth)
{
    if (completedDays == daysInMonth)
        return RewardTrophyType::Gold;
    if (completedDays >= SILVER_TROPHY_NEED_DAYS)
        return RewardTrophyType::Silver;
    if (completedDays >= BRONZE_TROPHY_NEED_DAYS)
        return RewardTrophyType::Bronze;
    return RewardTrophyType::None;
}

} // namespace shell
