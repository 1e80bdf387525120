/*
 * Decides which month the grid shows and runs the turn from one month to the next. The buttons and
 * outside callers both end up in SwapMonthAsync, which checks the range, fades the grid out,
 * refills it through Initialize and fades it in again. Clicks on days are passed on through
 * OnDayClick.
 */
#include "shell/daily/MonthViewController.h"

#include "engine/async/Tasks.h"
#include "engine/scene/Node.h"
#include "engine/services/IClock.h"
#include "engine/ui/Button.h"
#include "foundation/audio/AudioProvider.h"
#include "game/controller/IInputLock.h"
#include "shell/daily/CalendarDataManager.h"
#include "shell/daily/DayView.h"
#include "shell/daily/MonthView.h"

#include <algorithm>

namespace shell
{

// The clamp turns a negative setting into 0, which leaves today as the last available day. The
// handlers capture `this`, so the controller must stay at its address while they are subscribed.
MonthViewController::MonthViewController(Needs needs, Parts parts, int availableFutureDays)
    : _needs(needs), _parts(parts), _availableFutureDaysCount(std::clamp(availableFutureDays, 0, MaxFutureDays))
{
    _subscriptions.push_back(_parts.nextMonthButton.OnClick.Subscribe([this] { TryOpenNextMonth(); }));
    _subscriptions.push_back(_parts.prevMonthButton.OnClick.Subscribe([this] { TryOpenPrevMonth(); }));
    _parts.monthView.SubscribeDayClickEvent([this](DayView& day) {
        OnDayClick.Raise(day);
        Click();
    });
}

void MonthViewController::Click()
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

void MonthViewController::Initialize(CalendarMonth month)
{
    _currentMonth = month;
    const auto last = GetLastAvailableMonth();
    // Each arrow is shown only while there is a month to turn to on its side; on the first or last
    // month the matching one disappears.
    SetSwipeButtonsActive(FirstAvailableMonth.Compare(month) < 0, month.Compare(last) < 0);
    // The encoding counts from Sunday as 0, which matches the grid's first column.
    const auto first = std::chrono::weekday(std::chrono::sys_days(month.Day(1))).c_encoding();
    _parts.monthView.Initialize(_needs.calendarDataManager.GetCalendarData(month), month.DaysInMonth(),
                                static_cast<int>(first), month, _needs.clock.LocalNow(), _availableFutureDaysCount);
    OnMonthChanged.Raise(month);
}

CalendarMonth MonthViewController::GetLastAvailableMonth() const
{
    // On 30 January with 3 days ahead the last day is 2 February, so February can be opened.
    return CalendarMonth::Of(_needs.clock.LocalNow().AddDays(_availableFutureDaysCount));
}

void MonthViewController::TryOpenNextMonth()
{
    Click();
    // The click sounds even if the turn is then refused, since the range is checked inside the
    // task.
    _needs.tasks.Forget(SwapMonthAsync(_currentMonth.AddMonth(1)));
}

void MonthViewController::TryOpenPrevMonth()
{
    Click();
    _needs.tasks.Forget(SwapMonthAsync(_currentMonth.AddMonth(-1)));
}

engine::Task<> MonthViewController::SwapMonthAsync(CalendarMonth month)
{
    // Checked before anything changes, so a call made during a turn returns without disturbing it.
    if (month.Compare(FirstAvailableMonth) < 0 || month.Compare(GetLastAvailableMonth()) > 0 || _turning)
        co_return;
    // The guard lives until the coroutine ends, so input stays locked through both fades.
    const game::InputLockGuard lock(_needs.inputManager);
    _turning = true;
    co_await HideAsync();
    // Runs between the fades, while the cells are transparent, so the change of days is not seen.
    // OnMonthChanged is therefore raised while Turning() is still true.
    Initialize(month);
    co_await ShowAsync();
    _turning = false;
}

engine::Task<> MonthViewController::ShowAsync()
{
    return _parts.monthView.ShowAsync();
}

engine::Task<> MonthViewController::HideAsync()
{
    return _parts.monthView.HideAsync();
}

engine::Task<> MonthViewController::JumpAllDaysAsync()
{
    co_await _parts.monthView.JumpAllDaysTween();
}

DayView& MonthViewController::GetDayView(int day) const
{
    return _parts.monthView.GetDayView(day);
}

void MonthViewController::SetSwipeButtonsActive(bool prevActive, bool nextActive)
{
    _parts.prevMonthButton.GetNode().SetActive(prevActive);
    _parts.nextMonthButton.GetNode().SetActive(nextActive);
}

} // namespace shell
