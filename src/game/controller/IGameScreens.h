#pragma once

#include "engine/async/Task.h"
#include "foundation/screens/ViewType.h"

namespace game
{

class GameInfo;

/// The calendar view, which opens with its context.
class ICalendarView
{
public:
    virtual ~ICalendarView() = default;
    virtual engine::Task<> ShowCalendarView(bool fromDaily, bool isReplayGame, bool resetCalendarPointer) = 0;
};

/// The windows that the table opens; the window manager implements it.
class IWindows
{
public:
    virtual ~IWindows() = default;
    [[nodiscard]] virtual bool OpenedSomeWindow() const = 0;
    /// Opens the settings window without waiting.
    virtual void OpenSettings() = 0;
};

/// The play-time reports of a deal to the publisher's plug-in.
class IGamePauseReport
{
public:
    virtual ~IGamePauseReport() = default;
    virtual void ReportPause(const GameInfo& gameInfo) = 0;
};

/// Where a tutorial game came from and what leaving it means; the tutorial implements it.
class ITutorialExit
{
public:
    virtual ~ITutorialExit() = default;
    /// The view the tutorial was opened from.
    [[nodiscard]] virtual foundation::ViewType OpenedFrom(const GameInfo& gameInfo) const = 0;
    /// After the tutorial game has been left: the first time it counts as seen, later it may reopen the
    /// settings it was started from.
    virtual void AfterLeaving(const GameInfo& gameInfo) = 0;
    [[nodiscard]] virtual bool HasTutorialData(const GameInfo& gameInfo) const = 0;
};

} // namespace game
