#pragma once

#include "engine/core/Event.h"
#include "shell/daily/CalendarMonth.h"

#include <functional>
#include <optional>

namespace engine
{
class IClock;
}

namespace shell
{

class CalendarDataManager;
class DayView;
class MonthViewController;
struct DayViewData;

/// The picked cell and the month the picker works in, which the screen copies from the grid on every turn.
struct CalendarPickerData
{
    DayView* dayView = nullptr;
    CalendarMonth currentMonth;

    /// The days of a past month, today's number in the current month, 1 in a later month.
    [[nodiscard]] int GetLastAvailableDay(std::chrono::year_month_day today) const;
    /// The picker's month with the picked cell's day.
    [[nodiscard]] std::chrono::year_month_day GetDateTime() const;
};

/// Keeps one day picked for the play button, and picks a sensible one whenever the month or the won days change.
class CalendarPickerController
{
public:
    /// A day's cell data by its number, as the grid holds it.
    using DayLookup = std::function<const DayViewData&(int day)>;

    CalendarPickerController(MonthViewController& monthViewController, CalendarDataManager& calendarDataManager,
                             const engine::IClock& clock);

    void PickDay(DayView* cell);
    void ResetPickedDay() { PickDay(nullptr); }
    void UpdatePickerToCurrentMonth();
    /// After a win on `cell`: the next day up to the last available one that is not won, unless that is a future
    /// day; else the rule of `UpdatePickerToCurrentMonth`.
    void UpdatePickerAfterDayView(DayView& cell);
    /// Shows the month of the latest day of this year, counting back from today, that is not won.
    void UpdatePickerToLastAvailableGameInTheYear();
    void Initialize(CalendarMonth month) { UpdateMonth(month); }
    void UpdateMonth(CalendarMonth month);

    /// The latest day up to `lastAvailableDay` that is neither won nor future; else the latest available won
    /// day; else `lastAvailableDay`.
    static int ChooseDay(int lastAvailableDay, int daysInMonth, const DayLookup& day);
    /// The first day after `from` up to `lastAvailableDay` that is not won, when it is not a future day.
    static std::optional<int> ChooseDayAfter(int from, int lastAvailableDay, const DayLookup& day);

    engine::Event<DayView&> OnDayPicked;
    engine::Event<DayView&> OnDayUnpicked;
    CalendarPickerData calendarPickerData;

private:
    [[nodiscard]] DayLookup Lookup() const;
    [[nodiscard]] std::chrono::year_month_day Today() const;

    MonthViewController& _monthViewController;
    CalendarDataManager& _calendarDataManager;
    const engine::IClock& _clock;
};

} // namespace shell
