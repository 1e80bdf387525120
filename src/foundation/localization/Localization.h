#pragma once

#include "foundation/localization/IAnalyticsEvents.h"

#include <map>
#include <string>
#include <string_view>

namespace foundation
{

/// The older string table: comma-separated lines of a key and one text per language column, with a header
/// line naming the columns. A text in double quotes may hold commas. It only knows English ("en"); the
/// screens use the engine's localisation table instead.
class Localization
{
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    static constexpr std::string_view StreamingLanguagePath = "Localization";
    static constexpr std::string_view DefaultLanguage = "English";

    /// `csv` is the text of the resource "Localization"; `systemLanguage` the device's language name.
    Localization(std::string_view csv, std::string_view systemLanguage, IAnalyticsEvents& analytics);

    [[nodiscard]] const std::string& CurrentLanguage() const { return _currentLanguage; }

    /// The text of the key in the current language. A missing key is reported, then taken from English;
    /// missing there too, it gives the empty text or the key itself.
    [[nodiscard]] std::string GetString(std::string_view key, bool returnEmptyIfNull);

    /// Every language column of the table by its code.
    [[nodiscard]] static std::map<std::string, Table> ConvertCSV(std::string_view text);

private:
    IAnalyticsEvents& _analytics;
    std::string _currentLanguage;
    std::string _column;
    Table _defaultMap;
    Table _map;
};

} // namespace foundation
