#pragma once

#include <chrono>
#include <optional>

namespace game
{

/// The calendar's won daily days, as the trophy counts need them; the calendar store implements it.
class ICalendarWins
{
public:
    virtual ~ICalendarWins() = default;
    /// The first month the calendar lets the player open.
    [[nodiscard]] virtual std::chrono::year_month FirstAvailableMonth() const = 0;
    /// The days won in the month; nothing when the month has no record. Looking may load the month's record.
    [[nodiscard]] virtual std::optional<int> CompletedDays(std::chrono::year_month month) = 0;
};

} // namespace game
