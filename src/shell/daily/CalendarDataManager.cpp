/*
 * Holds the months of the calendar in a cache keyed by year and month, and answers questions about
 * won days from it. A month enters the cache through `GetCalendarData`, which loads it and ties
 * its update event to a save, so the methods that change a month do not write files themselves.
 * `TryGetCalendarData` is the way to ask without creating an empty month.
 */
#include "shell/daily/CalendarDataManager.h"

#include "engine/core/DateTime.h"
#include "shell/daily/CalendarDataLoader.h"

#include <array>
#include <charconv>
#include <string_view>

namespace shell
{

namespace
{

/// The seeds of the calendar's first months, as "yyyy-M:seeds of day 1, 2, …".
constexpr std::array<std::string_view, 3> BuiltInSeeds{
    "2022-2:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28",
    "2022-3:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31",
    "2022-4:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30",
};

CalendarMonth OfDay(std::chrono::year_month_day day)
{
    return CalendarMonth::Of(day);
}

// Reads the leading digits and stops at the first other character; text without a number gives 0.
int Number(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void CalendarDataManager::Initialize()
{
    for (const auto text : BuiltInSeeds)
    {
        // For "2022-3:1,2" the dash is at 4 and the colon at 6: the year is the first 4
        // characters, the month the 1 character from 5, and the seeds start at 7.
        const auto colon = text.find(':');
        const auto dash = text.find('-');
        GetCalendarData(Number(text.substr(0, dash)), Number(text.substr(dash + 1, colon - dash - 1)))
            .MergeSeeds(text.substr(colon + 1));
    }
}

MonthData& CalendarDataManager::GetCalendarData(int year, int month)
{
    // Creates an empty entry for a new month, which the null check below then fills. Map entries
    // do not move when others are added, so references handed out earlier stay valid.
    auto& cached = calendarCache[{year, month}];
    if (!cached.data)
    {
        cached.data = _calendarDataLoader.LoadCalendarData(year, month);
        // Subscribed after the load, so that reading a month cannot write it back. The handler
        // captures `this`, and the subscription is stored beside the data it listens to.
        cached.save = cached.data->OnUpdate.Subscribe(
            [this, year, month](MonthData& data) { _calendarDataLoader.SaveCalendarData(data, year, month); });
    }
    return *cached.data;
}

MonthData& CalendarDataManager::GetCalendarData(const engine::DateTime& date)
{
    return GetCalendarData(CalendarMonth::Of(date));
}

MonthData* CalendarDataManager::TryGetCalendarData(int year, int month)
{
    if (const auto found = calendarCache.find({year, month}); found != calendarCache.end() && found->second.data)
        return found->second.data.get();
    if (!_calendarDataLoader.CheckCalendarDataExists(year, month))
        return nullptr;
    return &GetCalendarData(year, month);
}

std::chrono::year_month CalendarDataManager::FirstAvailableMonth() const
{
    return FirstCalendarMonth.YearMonth();
}

// No value means the month has neither a cache entry nor a file; a month that is known but has no
// wins gives 0.
std::optional<int> CalendarDataManager::CompletedDays(std::chrono::year_month month)
{
    const auto calendar = CalendarMonth::Of(month / std::chrono::day{1});
    auto* data = TryGetCalendarData(calendar.year, calendar.month);
    if (!data)
        return std::nullopt;
    return data->GetCompletedDaysCount(calendar.DaysInMonth());
}

// Unlike `CompletedDays`, this loads and caches the month even when it has no file.
bool CalendarDataManager::IsDayCompleted(std::chrono::year_month_day day)
{
    return GetCalendarData(OfDay(day)).GetDay(static_cast<int>(static_cast<unsigned>(day.day()))).isCompleted;
}

int CalendarDataManager::SetCompletedDay(std::chrono::year_month_day day)
{
    const auto month = OfDay(day);
    // Marking the day raises the month's update, which saves it; the count is taken afterwards and
    // so includes this day.
    auto& data = GetCalendarData(month);
    data.SetCompletedDay(static_cast<int>(static_cast<unsigned>(day.day())));
    return data.GetCompletedDaysCount(month.DaysInMonth());
}

} // namespace shell
