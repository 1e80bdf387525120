/*
 * Lays a month out over a fixed grid of cells and animates the grid as a whole. Initialize must
 * run before a day is looked up, because it stores the weekday offset that turns a day number into
 * a cell. The show, hide and jump animations take in only the cells that Initialize left active,
 * and each merges the cells' own tweens into one sequence.
 */
#include "shell/daily/MonthView.h"

#include "engine/resources/Localization.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"
#include "engine/ui/Text.h"
#include "shell/daily/DayView.h"
#include "shell/daily/MonthData.h"

#include <fmt/format.h>

namespace shell
{

DayState DayStateOf(std::chrono::year_month_day day, const engine::DateTime& now, int futureDays)
{
    const engine::DateTime midnight(day);
    // With `now` at 14:00 on 10 May and `futureDays` 2, the limit is midnight of 12 May: the 12th
    // is available and future, the 13th is neither, and the 10th is available but not future as
    // its midnight has passed.
    const bool available = midnight <= now.DateOnly().AddDays(futureDays);
    return {available, available && now < midnight};
}

MonthView::MonthView(engine::Node& node, engine::Tweens& tweens, const engine::Localization& texts, Parts parts)
    : Component(node), _tweens(tweens), _texts(texts), _parts(parts)
{
}

void MonthView::Initialize(MonthData& monthData, int daysInMonth, int firstDayInWeek, CalendarMonth calendarMonth,
                           const engine::DateTime& now, int futureDays)
{
    _firstDayInWeek = firstDayInWeek;
    // Every cell is emptied first, because the previous month may have filled cells that this one
    // leaves blank.
    for (auto* cell : _parts.dayViews)
        cell->SetEmptyData();
    for (int day = 1; day <= daysInMonth; ++day)
    {
        const auto state = DayStateOf(calendarMonth.Day(day), now, futureDays);
        // GetDay creates missing records, so each day of the month has one after this loop.
        GetDayView(day).SetData(day, monthData.GetDay(day), state.isFutureDay, state.isAvailable);
    }
    for (auto* cell : _parts.dayViews)
    {
        cell->UpdateView();
        cell->UpdateImagesView();
    }
    _parts.monthText.SetText(fmt::format(
        "{} {}", _texts.Get(fmt::format("ui.calendar_screen.month.{}", calendarMonth.month)), calendarMonth.year));
}

DayView& MonthView::GetDayView(int day) const
{
    // With a month starting on Wednesday (3), day 1 is in cell 3 and day 31 in cell 33. The
    // furthest possible cell is 31 + 6 - 1 = 36, within the 42.
    return *_parts.dayViews.at(static_cast<std::size_t>(day + _firstDayInWeek - 1));
}

// The subscriptions are added to those already held, so a second call makes both handlers answer a
// click.
void MonthView::SubscribeDayClickEvent(std::function<void(DayView&)> handler)
{
    for (auto* cell : _parts.dayViews)
        _clicks.push_back(cell->OnClick.Subscribe(handler));
}

engine::Task<> MonthView::ShowAsync()
{
    auto show = _tweens.NewSequence();
    for (int week = 0; week < WEEKS; ++week)
        for (int column = 0; column < DAYS_IN_WEEK; ++column)
            if (auto* cell = _parts.dayViews.at(static_cast<std::size_t>(week * DAYS_IN_WEEK + column));
                cell->Enabled())
                show.Insert(week * DELAY_BETWEEN_WEEKS, cell->ShowTween());
    // The title is made transparent before its fade, as ShowTween does for the cells. Rows start
    // 0.06 s apart, so the sixth begins at 0.3 s.
    _parts.monthTextGroup.SetAlpha(0);
    show.Insert(0, engine::Fade(_tweens, _parts.monthTextGroup, 1, FADING_DURATION));
    show.SetTarget(GetNode().Watch());
    co_await show;
}

engine::Task<> MonthView::HideAsync()
{
    auto hide = _tweens.NewSequence();
    for (auto* cell : _parts.dayViews)
        if (cell->Enabled())
            hide.Insert(0, cell->HideTween());
    hide.Insert(0, engine::Fade(_tweens, _parts.monthTextGroup, 0, FADING_DURATION));
    hide.SetTarget(GetNode().Watch());
    co_await hide;
}

engine::Sequence MonthView::JumpAllDaysTween()
{
    auto jump = _tweens.NewSequence();
    int active = 0;
    // The counter advances only for active cells, so blank ones leave no pause in the wave: the
    // third active cell waits 0.06 s.
    for (auto* cell : _parts.dayViews)
        if (cell->Enabled())
            jump.Insert(0, cell->JumpTween(active++ * DELAY_BETWEEN_JUMPS));
    jump.SetTarget(GetNode().Watch());
    return jump;
}

} // namespace shell
