#pragma once

#include "foundation/io/LoadingBinary.h"
#include "shell/daily/CalendarDataLoader.h"
#include "shell/daily/CalendarDataManager.h"

namespace engine
{
class Engine;
}

namespace shell
{

/// The daily challenge's part of the game scene: the calendar's store, made before the table that marks its days.
class DailyInstaller
{
public:
    explicit DailyInstaller(engine::Engine& engine);

    [[nodiscard]] CalendarDataManager& Calendar() { return _calendar; }

private:
    foundation::LoadingBinary _files;
    CalendarDataLoader _loader;
    CalendarDataManager _calendar;
};

} // namespace shell
