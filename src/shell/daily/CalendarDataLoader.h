#pragma once

#include <filesystem>
#include <memory>

namespace engine
{
class Log;
}

namespace foundation
{
class LoadingBinary;
}

namespace shell
{

class MonthData;

/// The month files of the calendar: one per month that ever had a day won, "Games/Calendar/2024-3.dat".
class CalendarDataLoader
{
public:
    static constexpr const char* CALENDAR_GAMES_FOLDER = "Games/Calendar";

    CalendarDataLoader(foundation::LoadingBinary& files, engine::Log& log) : _files(files), _log(log) {}

    /// Creates the folder when it is missing.
    void Initialize();
    /// Whether the write succeeded; a failed one leaves the old file whole.
    bool SaveCalendarData(const MonthData& data, int year, int month);
    /// The month as far as its file reads; empty when there is none.
    [[nodiscard]] std::unique_ptr<MonthData> LoadCalendarData(int year, int month);
    [[nodiscard]] bool CheckCalendarDataExists(int year, int month) const;
    /// "{year}-{month}.dat" in the folder, without leading zeros.
    [[nodiscard]] static std::filesystem::path MonthPath(int year, int month);

private:
    foundation::LoadingBinary& _files;
    engine::Log& _log;
};

} // namespace shell
