#pragma once

#include "game/end/IWinServices.h"
#include "game/statistics/ICalendarWins.h"
#include "shell/daily/CalendarMonth.h"
#include "shell/daily/MonthData.h"

#include <map>
#include <memory>
#include <utility>

namespace engine
{
class DateTime;
}

namespace shell
{

class CalendarDataLoader;

/// Every reader and writer of the calendar reaches a month here. Each month is loaded once and stays cached for
/// the run, so all holders share its one `MonthData`; marking a day won saves the month whole.
class CalendarDataManager final : public game::ICalendarWins, public game::IDailyCalendar
{
public:
    explicit CalendarDataManager(CalendarDataLoader& loader) : _calendarDataLoader(loader) {}

    /// Gives the days of the first three months of the calendar their own numbers as seeds; writes nothing.
    void Initialize();
    void Dispose() {}

    /// The month, loaded on first request and saved from then on whenever a day of it is marked won.
    MonthData& GetCalendarData(int year, int month);
    MonthData& GetCalendarData(CalendarMonth month) { return GetCalendarData(month.year, month.month); }
    MonthData& GetCalendarData(const engine::DateTime& date);
    /// The month when it is cached or has a file; nothing, and nothing made, otherwise.
    MonthData* TryGetCalendarData(int year, int month);

    [[nodiscard]] std::chrono::year_month FirstAvailableMonth() const override;
    [[nodiscard]] std::optional<int> CompletedDays(std::chrono::year_month month) override;
    [[nodiscard]] bool IsDayCompleted(std::chrono::year_month_day day) override;
    int SetCompletedDay(std::chrono::year_month_day day) override;

private:
    struct Cached
    {
        std::unique_ptr<MonthData> data;
        engine::Subscription save;
    };

    CalendarDataLoader& _calendarDataLoader;
    std::map<std::pair<int, int>, Cached> calendarCache;
};

} // namespace shell
