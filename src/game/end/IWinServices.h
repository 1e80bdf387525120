#pragma once

#include "engine/async/Task.h"
#include "game/model/AnalyticsParameters.h"

#include <chrono>
#include <memory>

namespace game
{

class GameInfo;

/// The win-screen gift, consulted after every win; the gift manager implements it.
class IGiftCheck
{
public:
    virtual ~IGiftCheck() = default;
    virtual void CheckForGift() = 0;
};

/// The calendar's won days, as a daily win marks its day; the calendar store implements it.
class IDailyCalendar
{
public:
    virtual ~IDailyCalendar() = default;
    [[nodiscard]] virtual bool IsDayCompleted(std::chrono::year_month_day day) = 0;
    /// Marks the day won and saves its month; answers the month's won days, this one included.
    virtual int SetCompletedDay(std::chrono::year_month_day day) = 0;
};

/// The end reports of a won deal; the game's reports implement it.
class IGameFinishReports
{
public:
    virtual ~IGameFinishReports() = default;
    /// The result record for the backend.
    virtual void RegisterCompleteEvents(const GameInfo& gameInfo, bool isCompleted) = 0;
    /// The analytics of the win, once a deal; answers its parameters for the win window to reuse.
    virtual AnalyticsParameters ReportGameComplete(GameInfo& gameInfo) = 0;
};

/// The windows at the end of a won deal; the window manager's side implements it.
class IWinWindows
{
public:
    virtual ~IWinWindows() = default;
    /// Fills the win window with the game, the records it set and the parameters of its own analytics, shows
    /// it and ends when it is shown.
    virtual engine::Task<> ShowWinWindow(std::shared_ptr<GameInfo> gameInfo, AnalyticsParameters parameters,
                                         bool newBestTime, bool newBestScore) = 0;
    virtual engine::Task<> ShowTutorialWinWindow(std::shared_ptr<GameInfo> gameInfo) = 0;
};

} // namespace game
