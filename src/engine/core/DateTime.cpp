/*
 * Keeps a moment as a 64-bit count of 100 ns ticks since 0001-01-01 plus a kind, and works out
 * calendar parts on demand through std::chrono. Arithmetic acts on the ticks and carries the kind
 * along. Formatting and parsing cut the pattern with the same `NextPiece`, so both understand the
 * same pattern language. Parsing gathers numbers into `Parts`, and `Assemble` checks them before a
 * value is built.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace engine
{

namespace
{

using namespace std::chrono;

// std::chrono counts system days from 1970, so this is added or subtracted wherever ticks meet
// `sys_time`.
constexpr sys_days Origin = sys_days(year{1} / January / 1);
// Mask for the low 62 bits, which hold the ticks in the binary form; the kind sits above them.
constexpr std::uint64_t TickBits = (std::uint64_t{1} << 62) - 1;

/// The numeric fields of the format patterns, with their widths.
struct Field
{
    std::string_view token;
    int width;
};
// The order must match `Parts`, since a field's position here is its index there. Matching is
// case-sensitive, which keeps MM (month) apart from mm (minute).
constexpr std::array<Field, 7> Fields{{{"yyyy", 4}, {"MM", 2}, {"dd", 2}, {"HH", 2}, {"mm", 2}, {"ss", 2}, {"fff", 3}}};

const Field* FieldAt(std::string_view rest)
{
    for (const auto& field : Fields)
        if (rest.starts_with(field.token))
            return &field;
    return nullptr;
}

/// The parts of a date and time as the patterns name them; yyyy MM dd HH mm ss fff in order.
using Parts = std::array<int, 7>;

Parts Split(const DateTime& time)
{
    // The time of day is at least zero and below 24 hours, so the hour stays within 0 to 23.
    // Milliseconds are cut, not rounded: 1,239,999 ticks past the second give 123.
    const hh_mm_ss<DateTime::Ticks> clock(time.TimeOfDay());
    return {time.Year(),
            static_cast<int>(time.Month()),
            static_cast<int>(time.Day()),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(duration_cast<milliseconds>(clock.subseconds()).count())};
}

// The sign is written apart from the size, so the division works on a positive number: -90 minutes
// gives 1 and 30, shown as -01:30.
std::string FormatOffset(minutes offset)
{
    const auto size = abs(offset).count();
    return fmt::format("{}{:02}:{:02}", offset < minutes{} ? '-' : '+', size / 60, size % 60);
}

/// One piece of a pattern: a numeric field, the offset from UTC, or literal text.
struct Piece
{
    const Field* field = nullptr;
    bool offset = false;
    std::string_view literal;
};

/// Takes `length` characters off the pattern for `piece`.
Piece Consume(std::string_view& pattern, std::size_t length, Piece piece)
{
    pattern.remove_prefix(length);
    return piece;
}

// Expects the pattern to start at an opening quote. For 'at' the length is 4 with both quotes, and
// the literal is the 2 characters between them. The max keeps the subtraction from wrapping when a
// lone quote ends the pattern.
Piece Quoted(std::string_view& pattern)
{
    const auto close = pattern.find('\'', 1);
    const auto length = close == std::string_view::npos ? pattern.size() : close + 1;
    // The literal is cut while the arguments are built, before `Consume` moves the pattern
    // forward. It is a view into the caller's pattern text, not a copy.
    return Consume(pattern, length, {.literal = pattern.substr(1, std::max<std::size_t>(length, 2) - 2)});
}

// The pattern must not be empty. At least one character is normally taken off per call, which is
// what ends the loops in `Format` and `ReadPattern`.
Piece NextPiece(std::string_view& pattern)
{
    if (pattern.starts_with("zzz"))
        return Consume(pattern, 3, {.offset = true});
    if (const auto* field = FieldAt(pattern))
        return Consume(pattern, field->token.size(), {.field = field});
    if (pattern.front() == '\'')
        return Quoted(pattern);
    return Consume(pattern, 1, {.literal = pattern.substr(0, 1)});
}

std::string Show(const Piece& piece, const Parts& parts, minutes offset)
{
    if (piece.offset)
        return FormatOffset(offset);
    // The pointer difference gives the field's index in `Parts`. The width pads with zeros, so
    // month 3 under MM becomes 03.
    if (piece.field)
        return fmt::format("{:0{}}", parts[piece.field - Fields.data()], piece.field->width);
    return std::string(piece.literal);
}

// Takes exactly `width` characters, so 7 must be written 07 for a two-digit field. The digit check
// also refuses a minus sign, which from_chars alone would accept. The characters are taken off
// `text` even on failure, so the caller must give up then.
bool ReadNumber(std::string_view& text, int width, int& value)
{
    const auto digits = text.substr(0, width);
    const bool allDigits = digits.size() == static_cast<std::size_t>(width) &&
                           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    text.remove_prefix(digits.size());
    return allDigits && std::from_chars(digits.data(), digits.data() + width, value).ec == std::errc();
}

bool ReadLiteral(std::string_view& text, std::string_view literal)
{
    if (!text.starts_with(literal))
        return false;
    text.remove_prefix(literal.size());
    return true;
}

bool ReadSign(std::string_view& text, int& sign)
{
    if (!text.starts_with('+') && !text.starts_with('-'))
        return false;
    sign = text.front() == '-' ? -1 : 1;
    text.remove_prefix(1);
    return true;
}

bool ReadOffset(std::string_view& text, minutes& offset)
{
    int sign = 1;
    int hoursPart = 0;
    int minutesPart = 0;
    // The && chain stops at the first mismatch, leaving the later parts at zero.
    const bool read = ReadSign(text, sign) && ReadNumber(text, 2, hoursPart) && ReadLiteral(text, ":") &&
                      ReadNumber(text, 2, minutesPart);
    // The sign applies to hours and minutes together: -05:30 becomes -(5 * 60 + 30) = -330. The
    // value is set even when the read fails, so only the returned answer tells whether it counts.
    offset = minutes{sign * (hoursPart * 60 + minutesPart)};
    return read && hoursPart <= 14 && minutesPart <= 59;
}

bool Read(const Piece& piece, std::string_view& text, Parts& parts, std::optional<minutes>& offset)
{
    // The emplace marks the offset as present, which is how `Parse` learns that the pattern had a
    // zzz.
    if (piece.offset)
        return ReadOffset(text, offset.emplace());
    if (piece.field)
        return ReadNumber(text, piece.field->width, parts[piece.field - Fields.data()]);
    return ReadLiteral(text, piece.literal);
}

/// Reads `text` against `pattern` into `parts` and `offset`; false on any mismatch.
bool ReadPattern(std::string_view text, std::string_view pattern, Parts& parts, std::optional<minutes>& offset)
{
    while (!pattern.empty())
        if (!Read(NextPiece(pattern), text, parts, offset))
            return false;
    return text.empty();
}

std::optional<DateTime> Assemble(const Parts& parts, DateTimeKind kind)
{
    const year_month_day date{year{parts[0]}, month(parts[1]), day(parts[2])};
    // `ok` refuses dates such as 30 February. Milliseconds need no check, as three digits cannot
    // pass 999.
    if (!date.ok() || parts[3] > 23 || parts[4] > 59 || parts[5] > 59)
        return std::nullopt;
    const auto time = hours{parts[3]} + minutes{parts[4]} + seconds{parts[5]} + milliseconds{parts[6]};
    return DateTime(date, time, kind);
}

} // namespace

// Whole days since the origin plus the time of day: 2 January of year 1 at 01:00 is 25 hours, or
// 900,000,000,000 ticks.
DateTime::DateTime(year_month_day date, Ticks timeOfDay, DateTimeKind kind)
    : _ticks(duration_cast<Ticks>(sys_days(date) - Origin) + timeOfDay), _kind(kind)
{
}

DateTime DateTime::FromParts(int year, unsigned month, unsigned day, int hour, int minute, int second,
                             DateTimeKind kind)
{
    return {std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day},
            hours{hour} + minutes{minute} + seconds{second}, kind};
}

DateTime DateTime::FromSysTime(sys_time<Ticks> time, DateTimeKind kind)
{
    return FromTicks(time - Origin, kind);
}

DateTime DateTime::FromTicks(Ticks ticks, DateTimeKind kind)
{
    DateTime time;
    time._ticks = ticks;
    time._kind = kind;
    return time;
}

year_month_day DateTime::Date() const
{
    return year_month_day(floor<days>(ToSysTime()));
}

DateTime DateTime::DateOnly() const
{
    return FromTicks(floor<days>(_ticks), _kind);
}

DateTime::Ticks DateTime::TimeOfDay() const
{
    // Floor rounds towards the earlier day, so the result is not negative even for ticks before
    // the origin.
    return _ticks - floor<days>(_ticks);
}

weekday DateTime::DayOfWeek() const
{
    return weekday(floor<days>(ToSysTime()));
}

int DateTime::Year() const
{
    return static_cast<int>(Date().year());
}

unsigned DateTime::Month() const
{
    return static_cast<unsigned>(Date().month());
}

unsigned DateTime::Day() const
{
    return static_cast<unsigned>(Date().day());
}

int DateTime::Hour() const
{
    return static_cast<int>(duration_cast<hours>(TimeOfDay()).count());
}

int DateTime::Minute() const
{
    // The total minutes of the day are reduced to the hour: 13:45 is 825 minutes, and 825 % 60 is
    // 45.
    return static_cast<int>(duration_cast<minutes>(TimeOfDay()).count() % 60);
}

int DateTime::Second() const
{
    return static_cast<int>(duration_cast<seconds>(TimeOfDay()).count() % 60);
}

sys_time<DateTime::Ticks> DateTime::ToSysTime() const
{
    return Origin + _ticks;
}

DateTime DateTime::WithKind(DateTimeKind kind) const
{
    return FromTicks(_ticks, kind);
}

// An unspecified value is treated as local here, while `ToLocal` treats it as UTC. With an offset
// of 120 minutes, 14:00 local becomes 12:00 UTC.
DateTime DateTime::ToUtc(minutes utcOffset) const
{
    return _kind == DateTimeKind::Utc ? *this : FromTicks(_ticks - utcOffset, DateTimeKind::Utc);
}

DateTime DateTime::ToLocal(minutes utcOffset) const
{
    return _kind == DateTimeKind::Local ? *this : FromTicks(_ticks + utcOffset, DateTimeKind::Local);
}

DateTime DateTime::AddDays(int count) const
{
    return *this + days{count};
}

DateTime DateTime::AddMonths(int count) const
{
    // Adding months keeps the day number, so 31 January plus one month is first 31 February, which
    // is not a valid date and falls back to the last day of February.
    auto date = Date() + months{count};
    if (!date.ok())
        date = date.year() / date.month() / last;
    return {date, TimeOfDay(), _kind};
}

std::int64_t DateTime::ToBinary(minutes utcOffset) const
{
    // An unspecified value keeps its ticks unshifted, so reading it back does not depend on an
    // offset.
    const auto ticks = _kind == DateTimeKind::Local ? ToUtc(utcOffset)._ticks : _ticks;
    const auto kindBits = static_cast<std::uint64_t>(_kind) << 62;
    return std::bit_cast<std::int64_t>(kindBits | (static_cast<std::uint64_t>(ticks.count()) & TickBits));
}

DateTime DateTime::FromBinary(std::int64_t binary, minutes utcOffset)
{
    const auto bits = std::bit_cast<std::uint64_t>(binary);
    // Two bits can hold 0 to 3 but there are three kinds, so 3 is read as `Local`, like 2.
    const auto kind = static_cast<DateTimeKind>(std::min<std::uint64_t>(bits >> 62, 2));
    const auto ticks = Ticks(static_cast<std::int64_t>(bits & TickBits));
    // Tagged as UTC first, because `ToLocal` would return a value already marked local without
    // shifting it.
    if (kind == DateTimeKind::Local)
        return FromTicks(ticks, DateTimeKind::Utc).ToLocal(utcOffset);
    return FromTicks(ticks, kind);
}

std::string DateTime::Format(std::string_view pattern, minutes utcOffset) const
{
    const auto parts = Split(*this);
    // An unspecified value shows `utcOffset`, as a local one does.
    const auto offset = _kind == DateTimeKind::Utc ? minutes{} : utcOffset;
    std::string text;
    while (!pattern.empty())
        text += Show(NextPiece(pattern), parts, offset);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern, DateTimeKind kind)
{
    // Fields absent from the pattern keep these defaults, so HH:mm alone gives a time on
    // 0001-01-01.
    Parts parts{1, 1, 1, 0, 0, 0, 0};
    std::optional<minutes> offset;
    if (!ReadPattern(text, pattern, parts, offset))
        return std::nullopt;
    // With a stated offset `kind` is ignored: 12:00 at +02:00 comes back as 10:00 UTC.
    auto time = Assemble(parts, offset ? DateTimeKind::Unspecified : kind);
    if (time && offset)
        return FromTicks(time->_ticks - *offset, DateTimeKind::Utc); // a stated offset fixes the moment
    return time;
}

unsigned DateTime::DaysInMonth(int year, unsigned month)
{
    // The month must be 1 to 12; the leap year rule comes from `last`, so February 2024 gives 29.
    return static_cast<unsigned>((std::chrono::year{year} / std::chrono::month{month} / last).day());
}

} // namespace engine
