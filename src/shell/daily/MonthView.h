#pragma once

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "shell/daily/CalendarMonth.h"

#include <array>
#include <functional>

namespace engine
{
class CanvasGroup;
class Localization;
class Text;
class Tweens;
} // namespace engine

namespace shell
{

class DayView;
class MonthData;

/// A day's place in the grid, worked out from the clock when its month is set up.
struct DayState
{
    bool isAvailable = false;
    bool isFutureDay = false;
};

/// Available when the day is not later than today plus `futureDays`; future when available and after `now`.
DayState DayStateOf(std::chrono::year_month_day day, const engine::DateTime& now, int futureDays);

/// The grid of one month: six weeks of seven cells, Sunday first, and the month's title above.
class MonthView final : public engine::Component
{
public:
    static constexpr int WEEKS = 6;
    static constexpr int DAYS_IN_WEEK = 7;
    static constexpr double DELAY_BETWEEN_WEEKS = 0.06;
    static constexpr double DELAY_BETWEEN_JUMPS = 0.03;
    static constexpr double FADING_DURATION = 0.08;
    using Cells = std::array<DayView*, WEEKS * DAYS_IN_WEEK>;

    struct Parts
    {
        engine::Text& monthText;
        engine::CanvasGroup& monthTextGroup;
        Cells dayViews;
    };

    MonthView(engine::Node& node, engine::Tweens& tweens, const engine::Localization& texts, Parts parts);

    /// Fills the cells of the month's days with their states as of `now` and hides the others.
    void Initialize(MonthData& monthData, int daysInMonth, int firstDayInWeek, CalendarMonth calendarMonth,
                    const engine::DateTime& now, int futureDays);
    [[nodiscard]] DayView& GetDayView(int day) const;
    void SubscribeDayClickEvent(std::function<void(DayView&)> handler);
    engine::Task<> ShowAsync();
    engine::Task<> HideAsync();
    engine::Sequence JumpAllDaysTween();

private:
    engine::Tweens& _tweens;
    const engine::Localization& _texts;
    Parts _parts;
    int _firstDayInWeek = 0;
    std::vector<engine::Subscription> _clicks;
};

} // namespace shell
