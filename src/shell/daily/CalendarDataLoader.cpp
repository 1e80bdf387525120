/*
 * Maps a year and month to a file in the calendar folder and reads or writes the month's data
 * there through `LoadingBinary`.
 */
#include "shell/daily/CalendarDataLoader.h"

#include "engine/core/Log.h"
#include "foundation/io/LoadingBinary.h"
#include "shell/daily/MonthData.h"

#include <fmt/format.h>

namespace shell
{

void CalendarDataLoader::Initialize()
{
    _files.CreateDirectoryLogged(CALENDAR_GAMES_FOLDER, _log);
}

std::filesystem::path CalendarDataLoader::MonthPath(int year, int month)
{
    return std::filesystem::path(CALENDAR_GAMES_FOLDER) / fmt::format("{}-{}.dat", year, month);
}

bool CalendarDataLoader::SaveCalendarData(const MonthData& data, int year, int month)
{
    return _files.SaveBinary(MonthPath(year, month), data);
}

std::unique_ptr<MonthData> CalendarDataLoader::LoadCalendarData(int year, int month)
{
    auto data = std::make_unique<MonthData>();
    const auto path = MonthPath(year, month);
    // A missing file is normal and gives an empty month without a warning. A damaged one is
    // logged, and the days read before the damage are still returned, so the result is never null.
    if (_files.Exists(path) && !_files.LoadBinary(path, *data))
        _log.Warning("the calendar file {} is damaged; {} days were read", path.string(), data->DayCount());
    return data;
}

bool CalendarDataLoader::CheckCalendarDataExists(int year, int month) const
{
    return _files.Exists(MonthPath(year, month));
}

} // namespace shell
