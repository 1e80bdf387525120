#pragma once

#include <chrono>
#include <cstdint>

namespace engine
{
class DateTime;
}

namespace shell
{

/// A month of the calendar: a year and its month, 1 = January … 12 = December. A plain value: only `AddMonth`
/// makes new ones.
struct CalendarMonth
{
    std::int32_t year = 2022;
    std::int32_t month = 1;

    static CalendarMonth Of(std::chrono::year_month_day date);
    static CalendarMonth Of(const engine::DateTime& date);

    /// Moved by `delta` months, back when negative, with the year carried; the month stays in 1 … 12.
    [[nodiscard]] CalendarMonth AddMonth(int delta) const;
    /// 1 when this month is later, -1 when earlier, 0 when equal.
    [[nodiscard]] int Compare(CalendarMonth other) const;
    [[nodiscard]] int Compare(const engine::DateTime& date) const;
    [[nodiscard]] int DaysInMonth() const;
    [[nodiscard]] std::chrono::year_month YearMonth() const;
    /// That day of the month.
    [[nodiscard]] std::chrono::year_month_day Day(int day) const;

    friend bool operator==(CalendarMonth, CalendarMonth) = default;
};

/// The earliest month the calendar shows, and the first the trophies are counted from.
inline constexpr CalendarMonth FirstCalendarMonth{2022, 1};

} // namespace shell
