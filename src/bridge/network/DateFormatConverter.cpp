/*
 * Turns a date pattern into a list of parts once, then uses that list in both directions. Write
 * splits a moment into numbered fields and appends each part's text; Read consumes the input part
 * by part, collects the fields and joins them into a moment. The free functions pass the rest of
 * the input along as a string_view that each successful step shortens.
 */
#include "bridge/network/DateFormatConverter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdlib>
#include <map>

namespace bridge
{

namespace
{

using namespace std::chrono;

/// Each field's letter and its width in the pattern.
const std::map<char, std::size_t> Widths = {{'y', 4}, {'M', 2}, {'d', 2}, {'H', 2}, {'m', 2}, {'s', 2}, {'z', 3}};

/// The fields of one moment, as numbers.
struct Fields
{
    // These defaults stand for fields the pattern lacks: a pattern with only a time reads as that
    // time on 1 January of year 1, which is still a real date.
    std::map<char, int> value = {{'y', 1}, {'M', 1}, {'d', 1}, {'H', 0}, {'m', 0}, {'s', 0}, {'z', 0}};
};

Fields Split(const DateTimeOffset& moment)
{
    // floor rounds towards the past, so the time of day is never negative. One hour before the
    // epoch is -3600 s; its day is -1 and the remainder 82800 s, which is 23:00 on 31 December
    // 1969.
    const auto day = floor<days>(moment.local);
    const year_month_day date{day};
    const hh_mm_ss time{moment.local - day};
    return {{{'y', static_cast<int>(date.year())},
             {'M', static_cast<int>(static_cast<unsigned>(date.month()))},
             {'d', static_cast<int>(static_cast<unsigned>(date.day()))},
             {'H', static_cast<int>(time.hours().count())},
             {'m', static_cast<int>(time.minutes().count())},
             {'s', static_cast<int>(time.seconds().count())},
             {'z', static_cast<int>(moment.offset.count())}}};
}

std::optional<DateTimeOffset> Join(const Fields& fields)
{
    const auto& v = fields.value;
    const year_month_day date{year(v.at('y')), month(static_cast<unsigned>(v.at('M'))),
                              day(static_cast<unsigned>(v.at('d')))};
    // date.ok() refuses days such as 30 February. Hour 24 and second 60 are refused too, and an
    // offset may reach 14 hours either way: +14:00 passes, +14:01 does not.
    if (!date.ok() || v.at('H') > 23 || v.at('m') > 59 || v.at('s') > 59 || std::abs(v.at('z')) > 14 * 60)
        return std::nullopt;
    const auto time = hours(v.at('H')) + minutes(v.at('m')) + seconds(v.at('s'));
    return DateTimeOffset{local_days(date) + time, minutes(v.at('z'))};
}

std::string WriteOffset(int offset)
{
    // The sign is written apart from the numbers, because -30 / 60 is 0 and would lose it. An
    // offset of -30 gives -00:30, and -90 gives -01:30.
    return fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

/// Reads exactly `width` digits from the front of `text`.
std::optional<int> ReadDigits(std::string_view& text, std::size_t width)
{
    int value = 0;
    // The digits are checked first, since from_chars would accept a minus sign and stop quietly at
    // the first other character.
    if (text.size() < width || !std::ranges::all_of(text.substr(0, width), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::from_chars(text.data(), text.data() + width, value);
    text.remove_prefix(width);
    return value;
}

std::optional<int> ReadOffset(std::string_view& text)
{
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    const int sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
    const auto h = ReadDigits(text, 2);
    if (!h || text.empty() || text[0] != ':')
        return std::nullopt;
    text.remove_prefix(1);
    const auto m = ReadDigits(text, 2);
    // The sign applies to hours and minutes together: -01:30 gives -(1 x 60 + 30) = -90.
    return m && *m < 60 ? std::optional(sign * (*h * 60 + *m)) : std::nullopt;
}

std::string WritePart(char field, const std::string& literal, const Fields& fields)
{
    if (field == 0)
        return literal;
    if (field == 'z')
        return WriteOffset(fields.value.at('z'));
    // The inner braces take the width from the table, so year 7 becomes 0007 and month 3 becomes
    // 03.
    return fmt::format("{:0{}}", fields.value.at(field), Widths.at(field));
}

/// Reads one part from the front of `text` into `fields`; false when the text does not follow it.
bool ReadPart(char field, const std::string& literal, std::string_view& text, Fields& fields)
{
    if (field == 0)
    {
        const bool matches = text.starts_with(literal);
        if (matches)
            text.remove_prefix(literal.size());
        return matches;
    }
    const auto value = field == 'z' ? ReadOffset(text) : ReadDigits(text, Widths.at(field));
    if (value)
        fields.value[field] = *value;
    return value.has_value();
}

} // namespace

DateFormatConverter::DateFormatConverter(std::string_view format)
{
    for (std::size_t i = 0; i < format.size();)
    {
        const char c = format[i];
        // Length of the run of equal characters from i; at the end of the pattern
        // find_first_not_of returns npos, which min cuts to the size.
        const auto run = std::min(format.find_first_not_of(c, i), format.size()) - i;
        if (c == '\'')
        {
            const auto end = format.find('\'', i + 1);
            assert(end != std::string_view::npos && "an unclosed quote in a date pattern");
            _parts.push_back({0, std::string(format.substr(i + 1, end - i - 1))});
            i = end + 1;
            continue;
        }
        const bool field = Widths.contains(c);
        assert((!field || Widths.at(c) == run) && "a date field of the wrong width");
        // A field takes its whole run as one part, while other characters become one literal part
        // each.
        _parts.push_back(field ? Part{c, {}} : Part{0, std::string(1, c)});
        i += field ? run : 1;
    }
}

std::string DateFormatConverter::Write(const DateTimeOffset& value) const
{
    const auto fields = Split(value);
    std::string text;
    for (const auto& part : _parts)
        text += WritePart(part.field, part.text, fields);
    return text;
}

std::optional<DateTimeOffset> DateFormatConverter::Read(std::string_view text) const
{
    Fields fields;
    for (const auto& part : _parts)
        if (!ReadPart(part.field, part.text, text, fields))
            return std::nullopt;
    // Leftover input is a failure even when each part matched. The ranges are checked here, once
    // the day, month and year are known together.
    return text.empty() ? Join(fields) : std::nullopt;
}

} // namespace bridge
