#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bridge
{

/// A moment as a wall-clock time and that clock's offset from UTC.
struct DateTimeOffset
{
    std::chrono::local_seconds local;
    std::chrono::minutes offset{0};

    bool operator==(const DateTimeOffset&) const = default;
};

/// Reads and writes a date-time in one fixed pattern for the JSON of the backend. The pattern knows
/// `yyyy`, `MM`, `dd`, `HH`, `mm`, `ss`, `zzz` (the offset as sign, hours, colon, minutes), text between
/// single quotes and any other character as itself.
class DateFormatConverter
{
public:
    explicit DateFormatConverter(std::string_view format);

    [[nodiscard]] std::string Write(const DateTimeOffset& value) const;
    /// Nothing unless the text follows the pattern exactly and names a real date and time. Without `zzz`
    /// the offset is 0.
    [[nodiscard]] std::optional<DateTimeOffset> Read(std::string_view text) const;

private:
    struct Part
    {
        char field; // 'y', 'M', 'd', 'H', 'm', 's', 'z', or 0 for literal text
        std::string text;
    };

    std::vector<Part> _parts;
};

} // namespace bridge
