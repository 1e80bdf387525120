/*
 * Writes numbers with the device's separator but reads either one whatever the culture, and falls
 * back to the default for text that is not wholly a number.
 */
#include "foundation/prefs/PrefsFloat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace foundation
{

void PrefsFloat::Save()
{
    Store().SetString(Key(), Format(Held(), _culture));
}

float PrefsFloat::Load(float defaultValue)
{
    const auto text = Store().GetString(Key());
    return text ? Parse(*text).value_or(defaultValue) : defaultValue;
}

std::string PrefsFloat::Format(float value, NumberCulture culture)
{
    auto text = fmt::format("{:.20f}", value);
    std::ranges::replace(text, '.', culture.decimalSeparator);
    return text;
}

std::optional<float> PrefsFloat::Parse(std::string_view text)
{
    std::string number(text);
    // Two separators mean a grouped number such as "1,234.5", which is refused rather than
    // misread.
    if (number.empty() || std::ranges::count(number, '.') + std::ranges::count(number, ',') > 1)
        return std::nullopt;
    std::ranges::replace(number, ',', '.');
    // `from_chars` takes a leading minus but not a plus, so the plus is stepped over.
    const auto start = number.front() == '+' ? number.data() + 1 : number.data();
    float value = 0;
    const auto [end, error] = std::from_chars(start, number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

bool PrefsFloat::Same(const float& a, const float& b) const
{
    // NaN never equals itself; without the second test, setting NaN over NaN would write and raise
    // each time.
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace foundation
