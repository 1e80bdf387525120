/*
 * Decides which day of the shown month is picked and tells listeners when that changes. The update
 * methods find a day number with the static rules `ChooseDay` and `ChooseDayAfter`, which read
 * cells through a lookup, and then hand the grid's cell to `PickDay`. The grid must already show
 * `currentMonth` by then, since the day states come from its cells.
 */
#include "shell/daily/CalendarPickerController.h"

#include "engine/services/IClock.h"
#include "shell/daily/CalendarDataManager.h"
#include "shell/daily/DayView.h"
#include "shell/daily/MonthViewController.h"

#include <cassert>

namespace shell
{

int CalendarPickerData::GetLastAvailableDay(std::chrono::year_month_day today) const
{
    const int order = currentMonth.Compare(CalendarMonth::Of(today));
    if (order < 0)
        return currentMonth.DaysInMonth();
    return order == 0 ? static_cast<int>(static_cast<unsigned>(today.day())) : 1;
}

std::chrono::year_month_day CalendarPickerData::GetDateTime() const
{
    assert(dayView && dayView->GetViewData() && "the picker always holds a day when Play is pressed");
    return currentMonth.Day(dayView->GetViewData()->dayInMonth);
}

CalendarPickerController::CalendarPickerController(MonthViewController& monthViewController,
                                                   CalendarDataManager& calendarDataManager,
                                                   const engine::IClock& clock)
    : _monthViewController(monthViewController), _calendarDataManager(calendarDataManager), _clock(clock)
{
}

void CalendarPickerController::PickDay(DayView* cell)
{
    // The new cell is stored before either event, so handlers already see it in
    // `calendarPickerData`. The old cell is unpicked first; picking the same cell again raises
    // both events, and null only unpicks.
    auto* old = std::exchange(calendarPickerData.dayView, cell);
    if (old)
        OnDayUnpicked.Raise(*old);
    if (cell)
        OnDayPicked.Raise(*cell);
}

std::chrono::year_month_day CalendarPickerController::Today() const
{
    return _clock.LocalNow().Date();
}

CalendarPickerController::DayLookup CalendarPickerController::Lookup() const
{
    // Dereferences the cell's data, so each day asked for must have been filled in by the grid.
    return [this](int day) -> const DayViewData& { return *_monthViewController.GetDayView(day).GetViewData(); };
}

int CalendarPickerController::ChooseDay(int lastAvailableDay, int daysInMonth, const DayLookup& day)
{
    // With day 15 the last available, 14 and 15 won and 13 open, this gives 13.
    for (int d = lastAvailableDay; d >= 1; --d)
        if (!day(d).IsWon() && !day(d).isFutureDay)
            return d;
    // Starts from the month's end and not from the last available day, so a won day beyond that
    // one can be chosen too.
    for (int d = daysInMonth; d >= 1; --d)
        if (day(d).isAvailable && day(d).IsWon())
            return d;
    return lastAvailableDay;
}

std::optional<int> CalendarPickerController::ChooseDayAfter(int from, int lastAvailableDay, const DayLookup& day)
{
    // Starts at `from` itself, which is passed over once its cell reads as won. The first day not
    // won settles the result: with 10 and 11 won and 12 open, 10 leads to 12, but if 12 is a
    // future day the search ends with nothing.
    for (int d = from; d <= lastAvailableDay; ++d)
        if (!day(d).IsWon())
            return day(d).isFutureDay ? std::nullopt : std::optional(d);
    return std::nullopt;
}

void CalendarPickerController::UpdatePickerToCurrentMonth()
{
    const auto& data = calendarPickerData;
    const int day = ChooseDay(data.GetLastAvailableDay(Today()), data.currentMonth.DaysInMonth(), Lookup());
    PickDay(&_monthViewController.GetDayView(day));
}

void CalendarPickerController::UpdatePickerAfterDayView(DayView& cell)
{
    const int from = cell.GetViewData()->dayInMonth;
    const auto next = ChooseDayAfter(from, calendarPickerData.GetLastAvailableDay(Today()), Lookup());
    if (next)
        PickDay(&_monthViewController.GetDayView(*next));
    else
        UpdatePickerToCurrentMonth();
}

void CalendarPickerController::UpdatePickerToLastAvailableGameInTheYear()
{
    const auto today = Today();
    // Counting in `sys_days` crosses month borders by itself; the loop ends when the step back
    // from 1 January changes the year. Wins are read from the calendar data because the grid holds
    // just one month.
    for (auto day = std::chrono::sys_days(today); std::chrono::year_month_day(day).year() == today.year();
         day -= std::chrono::days(1))
    {
        const std::chrono::year_month_day date(day);
        auto& month = _calendarDataManager.GetCalendarData(CalendarMonth::Of(date));
        if (!month.GetDay(static_cast<int>(static_cast<unsigned>(date.day()))).isCompleted)
        {
            // Turns the grid to that month and leaves; no day is picked in this method on this
            // path.
            _monthViewController.Initialize(CalendarMonth::Of(date));
            return;
        }
    }
    UpdatePickerToCurrentMonth();
}

void CalendarPickerController::UpdateMonth(CalendarMonth month)
{
    // Set before the update, which takes the last available day and the month's length from it.
    calendarPickerData.currentMonth = month;
    UpdatePickerToCurrentMonth();
}

} // namespace shell
