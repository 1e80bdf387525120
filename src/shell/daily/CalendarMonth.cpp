/*
 * Month arithmetic and conversions between the calendar's plain year and month, `engine::DateTime`
 * and the chrono types. The `DateTime` overloads reduce to the date ones, so each rule is written
 * once.
 */
#include "shell/daily/CalendarMonth.h"

#include "engine/core/DateTime.h"

namespace shell
{

CalendarMonth CalendarMonth::Of(std::chrono::year_month_day date)
{
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month()))};
}

CalendarMonth CalendarMonth::Of(const engine::DateTime& date)
{
    return Of(date.Date());
}

CalendarMonth CalendarMonth::AddMonth(int delta) const
{
    // Counted in 64 bits, so that no delta overflows; the month index from 0 carries into the year.
    const std::int64_t index = std::int64_t{year} * 12 + (month - 1) + delta;
    // Rounds down, where plain division would round towards zero. One month before 2022-1 has
    // index 24263, giving year 2021 and, with 11 left over, month 12. Index -1 gives year -1 and
    // month 12; plain division would give year 0 and month 0.
    const std::int64_t newYear = index >= 0 ? index / 12 : -((-index + 11) / 12);
    return {static_cast<std::int32_t>(newYear), static_cast<std::int32_t>(index - newYear * 12 + 1)};
}

int CalendarMonth::Compare(CalendarMonth other) const
{
    if (year != other.year)
        return year > other.year ? 1 : -1;
    if (month != other.month)
        return month > other.month ? 1 : -1;
    return 0;
}

int CalendarMonth::Compare(const engine::DateTime& date) const
{
    return Compare(Of(date));
}

int CalendarMonth::DaysInMonth() const
{
    return static_cast<int>(engine::DateTime::DaysInMonth(year, static_cast<unsigned>(month)));
}

std::chrono::year_month CalendarMonth::YearMonth() const
{
    return {std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
}

std::chrono::year_month_day CalendarMonth::Day(int day) const
{
    return YearMonth() / std::chrono::day{static_cast<unsigned>(day)};
}

} // namespace shell
