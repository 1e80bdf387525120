#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

enum class DateTimeKind : std::uint8_t
{
    Unspecified,
    Utc,
    Local,
};

/// A calendar date and time of day to the tick (100 ns), with whether it is UTC or local. Local times carry no zone
/// of their own: converting between the two takes the device's offset from UTC, which the clock provides.
/// Comparisons and differences look at the calendar value alone, not at the kind.
class DateTime
{
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    DateTime() = default; // 0001-01-01 00:00:00, unspecified
    DateTime(std::chrono::year_month_day date, Ticks timeOfDay = {}, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromParts(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromSysTime(std::chrono::sys_time<Ticks> time, DateTimeKind kind = DateTimeKind::Utc);

    [[nodiscard]] std::chrono::year_month_day Date() const;
    [[nodiscard]] DateTime DateOnly() const; // the same day at midnight, same kind
    [[nodiscard]] Ticks TimeOfDay() const;
    [[nodiscard]] std::chrono::weekday DayOfWeek() const;
    [[nodiscard]] int Year() const;
    [[nodiscard]] unsigned Month() const;
    [[nodiscard]] unsigned Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] DateTimeKind Kind() const { return _kind; }
    [[nodiscard]] Ticks SinceEpoch() const { return _ticks; } // since 0001-01-01 00:00
    [[nodiscard]] std::chrono::sys_time<Ticks> ToSysTime() const;

    [[nodiscard]] DateTime WithKind(DateTimeKind kind) const;
    [[nodiscard]] DateTime ToUtc(std::chrono::minutes utcOffset) const;   // a UTC value is returned as it is
    [[nodiscard]] DateTime ToLocal(std::chrono::minutes utcOffset) const; // a local value is returned as it is
    [[nodiscard]] DateTime AddDays(int days) const;
    [[nodiscard]] DateTime AddMonths(int months) const; // the day is clamped to the target month's last

    /// The 64-bit binary form: ticks in bits 0 to 61, the kind in bits 62 and 63; a local value is stored as its UTC
    /// ticks. `FromBinary` brings such a value back to local time with the offset in force when it is read.
    [[nodiscard]] std::int64_t ToBinary(std::chrono::minutes utcOffset) const;
    static DateTime FromBinary(std::int64_t binary, std::chrono::minutes utcOffset);

    /// Patterns: yyyy MM dd HH mm ss fff, zzz (offset from UTC as +hh:mm; needs `utcOffset` for a local value, and
    /// is +00:00 for UTC), any other character as it stands and 'quoted' text literally.
    [[nodiscard]] std::string Format(std::string_view pattern, std::chrono::minutes utcOffset = {}) const;
    /// Reads exactly the pattern (zzz included); nothing on bad text, an impossible date or trailing characters.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern,
                                         DateTimeKind kind = DateTimeKind::Unspecified);

    static unsigned DaysInMonth(int year, unsigned month);

    DateTime operator+(Ticks span) const { return FromTicks(_ticks + span, _kind); }
    DateTime operator-(Ticks span) const { return FromTicks(_ticks - span, _kind); }
    Ticks operator-(const DateTime& other) const { return _ticks - other._ticks; }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

private:
    static DateTime FromTicks(Ticks ticks, DateTimeKind kind);

    Ticks _ticks{};
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine
