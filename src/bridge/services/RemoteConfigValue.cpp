/*
 * Converts loosely typed JSON values to bool, 32-bit integer or text, accepting some neighbouring
 * kinds, such as a number given as a string. Whatever fits no branch ends in Refuse, which throws
 * with the value's type and content.
 */
#include "bridge/services/RemoteConfigValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bridge
{

namespace
{

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // Changes ASCII letters only, so the result does not depend on the locale.
    std::ranges::transform(lowered, lowered.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lowered;
}

[[noreturn]] void Refuse(const Json& value, std::string_view kind)
{
    throw DecodeError(fmt::format("cannot convert {} {} to {}", value.type_name(), value.dump(), kind));
}

std::int32_t InRange(double value, const Json& original)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused before
    // the cast.
    if (!(value >= INT32_MIN && value <= INT32_MAX))
        Refuse(original, "a 32-bit integer");
    return static_cast<std::int32_t>(value);
}

std::int32_t ParseInt(const Json& value)
{
    const auto text = Trimmed(value.get_ref<const std::string&>());
    // std::from_chars takes a minus sign but not a plus, so "+7" is parsed as "7".
    const auto digits = text.starts_with('+') ? text.substr(1) : text;
    std::int32_t result = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // The end check refuses trailing characters: "12px" stops after "12". A value such as
    // "2147483648" comes back with a range error.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        Refuse(value, "a 32-bit integer");
    return result;
}

} // namespace

bool RemoteConfigValue::ToBool(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string() && Lowered(Trimmed(value.get_ref<const std::string&>())) == "true")
        return true;
    if (value.is_string() && Lowered(Trimmed(value.get_ref<const std::string&>())) == "false")
        return false;
    // Reached by strings other than the two words, so "1" is refused although the number 1 is
    // true.
    Refuse(value, "a boolean");
}

std::int32_t RemoteConfigValue::ToInt(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    // Goes through double, which holds each 32-bit integer exactly; larger values may be rounded
    // but still fall outside the range.
    if (value.is_number_integer())
        return InRange(value.is_number_unsigned() ? static_cast<double>(value.get<std::uint64_t>())
                                                  : static_cast<double>(value.get<std::int64_t>()),
                       value);
    // Rounding comes before the range check, so 2147483647.4 is accepted as 2147483647. With the
    // default rounding mode 2.5 gives 2 and 3.5 gives 4.
    if (value.is_number_float())
        return InRange(std::nearbyint(value.get<double>()), value); // a tie goes to the even neighbour
    if (value.is_string())
        return ParseInt(value);
    Refuse(value, "a 32-bit integer");
}

std::string RemoteConfigValue::ToText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number())
        return value.dump();
    Refuse(value, "text");
}

} // namespace bridge
