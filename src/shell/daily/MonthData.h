#pragma once

#include "engine/core/Event.h"
#include "foundation/io/IBinaryLoad.h"
#include "foundation/io/IBinarySave.h"
#include "shell/daily/DayData.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shell
{

/// The days of one month that were ever looked at, in the order they were first touched. A day's record is
/// made on first access, never removed and never moves, so a holder of a `DayData&` sees every change.
class MonthData final : public foundation::IBinarySave, public foundation::IBinaryLoad
{
public:
    static constexpr std::uint8_t Version = 0;

    MonthData() = default;
    MonthData(const MonthData&) = delete;
    MonthData& operator=(const MonthData&) = delete;

    /// The day's record, made (seed 0, not won) when missing.
    DayData& GetDay(int day);
    /// Marks the day won and raises `OnUpdate`, whose holder saves the month.
    void SetCompletedDay(int day);
    /// The won days among 1 … `daysInMonth`; every day of that range has a record afterwards.
    int GetCompletedDaysCount(int daysInMonth);
    /// "s1,s2,…": the i-th number becomes the seed of day i + 1. A number that does not read leaves its day
    /// as it was. Raises nothing.
    void MergeSeeds(std::string_view text);
    [[nodiscard]] std::size_t DayCount() const { return _order.size(); }

    /// The month file: version, count, then each day's number and record in the order of first touch.
    void Save(foundation::BinaryWriter& writer) const override;
    /// Reads entries until the count or the data ends: a cut file keeps the days before the cut, and a
    /// repeated day number replaces the earlier record in its place.
    void Load(foundation::BinaryReader& reader) override;
    void DebugDays() const {}

    engine::Event<MonthData&> OnUpdate;

private:
    std::vector<int> _order;
    std::unordered_map<int, std::unique_ptr<DayData>> _monthDaysData;
};

} // namespace shell
