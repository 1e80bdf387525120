#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "shell/daily/CalendarMonth.h"

namespace engine
{
class Button;
class IClock;
class Tasks;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace game
{
class IInputLock;
}

namespace shell
{

class CalendarDataManager;
class DayView;
class MonthView;

/// Which months the calendar can show, from January 2022 to the month of the last day that a video can
/// unlock, and turning between them.
class MonthViewController
{
public:
    static constexpr CalendarMonth FirstAvailableMonth = FirstCalendarMonth;
    /// The most days after today that a video can unlock; a larger setting is held to it.
    static constexpr int MaxFutureDays = 3660;

    struct Needs
    {
        CalendarDataManager& calendarDataManager;
        game::IInputLock& inputManager;
        engine::Tasks& tasks;
        const engine::IClock& clock;
        foundation::AudioProvider* audio;
    };
    struct Parts
    {
        engine::Button& prevMonthButton;
        engine::Button& nextMonthButton;
        MonthView& monthView;
    };

    /// `availableFutureDays`: the days after today that can be unlocked ("numberOfRVDays"), read once.
    MonthViewController(Needs needs, Parts parts, int availableFutureDays);

    /// Sets the month's cells up at once (their fade-in is `ShowAsync`) and raises `OnMonthChanged`.
    void Initialize(CalendarMonth month);
    [[nodiscard]] CalendarMonth GetLastAvailableMonth() const;
    [[nodiscard]] CalendarMonth CurrentMonth() const { return _currentMonth; }
    [[nodiscard]] int AvailableFutureDays() const { return _availableFutureDaysCount; }
    void TryOpenNextMonth();
    void TryOpenPrevMonth();
    /// Turns to the month behind the hidden grid; a month outside the calendar is refused.
    engine::Task<> SwapMonthAsync(CalendarMonth month);
    engine::Task<> ShowAsync();
    engine::Task<> HideAsync();
    engine::Task<> JumpAllDaysAsync();
    [[nodiscard]] DayView& GetDayView(int day) const;
    void SetSwipeButtonsActive(bool prevActive, bool nextActive);
    /// Whether a month turn is under way; it holds the input lock of its own.
    [[nodiscard]] bool Turning() const { return _turning; }

    engine::Event<DayView&> OnDayClick;
    engine::Event<CalendarMonth> OnMonthChanged;

private:
    void Click();

    Needs _needs;
    Parts _parts;
    CalendarMonth _currentMonth;
    int _availableFutureDaysCount;
    bool _turning = false;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace shell
