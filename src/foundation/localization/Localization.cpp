/*
 * Builds per-language string tables from comma-separated text and looks texts up in them. The
 * constructor settles the language first, because its column code picks the table, then parses the
 * text once and keeps two tables: the current language's and the English one. Lookups try them in
 * that order and report a miss in the first to analytics.
 */
#include "foundation/localization/Localization.h"

#include "foundation/localization/StringExtensions.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace foundation
{

namespace
{

const std::map<std::string, std::string, std::less<>> LanguageMap{{"English", "en"}};

// The parts are views into `text`, which must outlive them. There is at least one part even for
// empty text, and a separator at the end adds an empty last part: "a,b," gives "a", "b" and "".
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;)
    {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

/// The next field at the front of a line's rest: a quoted one runs to the next quote, any other to the next
/// comma; an open quote takes what is left. `rest` becomes what follows the comma after it, or nothing.
std::string_view NextField(std::string_view line, std::optional<std::string_view>& rest)
{
    // For the line "a, b",c with its quotes, start is 1 and end is 5, the closing quote; the comma
    // search begins after that quote and finds 6, so the field is a, b and the rest is c.
    const bool quoted = line.starts_with('"');
    const auto start = quoted ? std::size_t{1} : std::size_t{0};
    // Without a closing mark `find` gives npos, and the minimum turns it into the line's end,
    // which keeps the later arithmetic in range.
    const auto end = std::min(line.find(quoted ? '"' : ',', start), line.size());
    const auto comma = line.find(',', quoted ? std::min(end + 1, line.size()) : end);
    rest = comma == std::string_view::npos ? std::nullopt : std::optional(line.substr(comma + 1));
    return line.substr(start, end - start);
}

} // namespace

Localization::Localization(std::string_view csv, std::string_view systemLanguage, IAnalyticsEvents& analytics)
    : _analytics(analytics)
{
    const auto language = LanguageMap.find(systemLanguage);
    // A language missing from the map falls back to the default, which must itself be a key there:
    // the next lookup is dereferenced unchecked.
    _currentLanguage = language != LanguageMap.end() ? language->first : std::string(DefaultLanguage);
    _column = LanguageMap.find(_currentLanguage)->second;
    auto tables = ConvertCSV(csv);
    // Indexing creates an empty table when the header has no "en" column, so the fallback table
    // exists in any case.
    _defaultMap = tables["en"];
    _map = tables.contains(_column) ? tables[_column] : _defaultMap;
}

std::string Localization::GetString(std::string_view key, bool returnEmptyIfNull)
{
    if (const auto found = _map.find(key); found != _map.end())
        return found->second;
    _analytics.SendEvent("Text_NotLoaded", {{"Key", std::string(key)}, {"Language", _column}},
                         IAnalyticsEvents::SourceParameter);
    if (const auto found = _defaultMap.find(key); found != _defaultMap.end())
        return found->second;
    return returnEmptyIfNull ? std::string() : std::string(key);
}

std::map<std::string, Localization::Table> Localization::ConvertCSV(std::string_view text)
{
    // The lines, header and keys are views into this string, so it has to live until the tables
    // are filled with copies.
    const auto clean = RemoveChars(text, '\r');
    const auto lines = Split(clean, '\n');
    const auto header = Split(lines.front(), ',');
    std::map<std::string, Table> tables;
    // Every header column gets a table up front, even if no line has a text for it. Column 0 holds
    // the keys.
    for (std::size_t column = 1; column < header.size(); ++column)
        tables[std::string(header[column])];
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const auto comma = lines[i].find(',');
        const auto key = lines[i].substr(0, comma);
        if (key.empty())
            continue;
        auto rest = comma == std::string_view::npos ? std::nullopt : std::optional(lines[i].substr(comma + 1));
        // A line with too few fields leaves the key out of the remaining tables, while "key,"
        // stores an empty text in the first. If a key is repeated, the later line overwrites the
        // earlier.
        for (std::size_t column = 1; column < header.size() && rest.has_value(); ++column)
        {
            const auto line = *rest;
            tables[std::string(header[column])][std::string(key)] = std::string(NextField(line, rest));
        }
    }
    return tables;
}

} // namespace foundation
