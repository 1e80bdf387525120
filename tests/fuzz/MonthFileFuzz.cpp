// Arbitrary bytes as a month file of the calendar: the month is read as far as it reads, its days asked
// after, a day marked won and the month written; the won day must read back from the written file.

#include "foundation/io/LoadingBinary.h"
#include "shell/daily/CalendarDataLoader.h"
#include "shell/daily/CalendarDataManager.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace
{

using namespace std::chrono;

constexpr auto Month = year(2026) / March;

void AskEveryDay(shell::CalendarDataManager& calendar)
{
    (void)calendar.CompletedDays(Month);
    for (unsigned day = 1; day <= 31; ++day)
        (void)calendar.IsDayCompleted(Month / day);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    support::RecordingLogSink sink;
    engine::Log log{sink};
    support::MemoryFiles files;
    foundation::LoadingBinary binary{files};
    shell::CalendarDataLoader loader(binary, log);
    loader.Initialize();
    files.files[shell::CalendarDataLoader::MonthPath(2026, 3)] = {data, data + size};
    {
        shell::CalendarDataManager calendar(loader);
        calendar.Initialize();
        AskEveryDay(calendar);
        calendar.SetCompletedDay(Month / 5);
    }
    shell::CalendarDataManager again(loader);
    again.Initialize();
    AskEveryDay(again);
    if (!again.IsDayCompleted(Month / 5))
        std::abort(); // the won day was lost
    return 0;
}
