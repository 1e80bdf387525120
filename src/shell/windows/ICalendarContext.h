#pragma once

namespace shell
{

/// The flags the calendar view opens with: after a daily game, whether that day was won already, and whether
/// its pointer returns to the current month.
struct CalendarScreenContext
{
    bool fromDaily = false;
    bool isReplayGame = false;
    bool resetCalendarPointer = false;
};

/// The calendar view takes its context before it shows.
class ICalendarContext
{
public:
    virtual ~ICalendarContext() = default;
    virtual void SetContext(CalendarScreenContext context) = 0;
};

} // namespace shell
