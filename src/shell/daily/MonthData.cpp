/*
 * Keeps a month's day records and carries them to and from the month file. GetDay is the one place
 * that creates records, and the other methods go through it, so the map and the order list hold
 * the same days.
 */
#include "shell/daily/MonthData.h"

#include "foundation/io/BinaryReader.h"
#include "foundation/io/BinaryWriter.h"

#include <charconv>

namespace shell
{

namespace
{
// Day number, then the record's version byte, seed and flag: 10 bytes in all.
constexpr std::size_t EntryBytes = 4 + 1 + 4 + 1;
}

DayData& MonthData::GetDay(int day)
{
    // A day seen for the first time gets a null entry here. That null is what adds the day to the
    // order list once only, so Save writes no day twice.
    auto& record = _monthDaysData[day];
    if (!record)
    {
        record = std::make_unique<DayData>();
        _order.push_back(day);
    }
    return *record;
}

void MonthData::SetCompletedDay(int day)
{
    GetDay(day).isCompleted = true;
    OnUpdate.Raise(*this);
}

int MonthData::GetCompletedDaysCount(int daysInMonth)
{
    int count = 0;
    for (int day = 1; day <= daysInMonth; ++day)
        count += GetDay(day).isCompleted ? 1 : 0;
    return count;
}

void MonthData::MergeSeeds(std::string_view text)
{
    int day = 1;
    // "5,,7" sets day 1 to 5, leaves day 2 alone and sets day 3 to 7, since the day advances for
    // an empty item too. `<=` lets an empty last item pass through; it does not parse and changes
    // nothing.
    for (std::size_t start = 0; start <= text.size(); ++day)
    {
        const auto end = std::min(text.find(',', start), text.size());
        int seed = 0;
        const auto item = text.substr(start, end - start);
        if (std::from_chars(item.data(), item.data() + item.size(), seed).ec == std::errc{})
            GetDay(day).seed = seed;
        start = end + 1;
    }
}

void MonthData::Save(foundation::BinaryWriter& writer) const
{
    writer.WriteByte(Version);
    writer.Write(static_cast<std::int32_t>(_order.size()));
    for (const int day : _order)
    {
        writer.Write(static_cast<std::int32_t>(day));
        _monthDaysData.at(day)->Save(writer);
    }
}

void MonthData::Load(foundation::BinaryReader& reader)
{
    reader.ReadByte();
    const auto count = reader.ReadInt32();
    // The count comes from the file, so the reservation is capped by the entries that the
    // remaining bytes can hold; a negative count reserves nothing and skips the loop.
    _monthDaysData.reserve(std::min<std::size_t>(count > 0 ? count : 0, reader.Remaining() / EntryBytes));
    for (std::int32_t i = 0; i < count; ++i)
    {
        const auto day = reader.ReadInt32();
        DayData record;
        record.Load(reader); // a cut entry throws before it is stored
        // Assigns into the record in place, so references handed out earlier stay valid.
        GetDay(day) = record;
    }
}

} // namespace shell
