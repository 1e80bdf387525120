#include "bridge/core/Record.h"

#include <algorithm>

namespace bridge
{

namespace
{

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

[[noreturn]] void Mismatch(const Json& json, std::string_view wanted)
{
    throw DecodeError("expected " + std::string(wanted) + ", found " + std::string(json.type_name()));
}

std::int64_t WholeNumber(const Json& json)
{
    if (json.is_number_integer() && !json.is_number_unsigned())
        return json.get<std::int64_t>();
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max())
        return static_cast<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>() &&
        std::abs(json.get<double>()) < 9.2e18)
        return static_cast<std::int64_t>(json.get<double>());
    Mismatch(json, "an integer");
}

template <typename Int>
Int NarrowInteger(const Json& json)
{
    const auto value = WholeNumber(json);
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        throw DecodeError("integer " + std::to_string(value) + " out of range");
    return static_cast<Int>(value);
}

} // namespace

const Json* FindKey(const Json& object, std::string_view name)
{
    if (const auto exact = object.find(name); exact != object.end())
        return &*exact;
    for (const auto& [key, value] : object.items())
        if (SameIgnoringCase(key, name))
            return &value;
    return nullptr;
}

Json ToJson(const TextMap& value)
{
    auto object = Json::object();
    for (const auto& [key, text] : value)
        object[key] = text;
    return object;
}

void FromJson(const Json& json, std::string& value)
{
    if (!json.is_string())
        Mismatch(json, "a string");
    value = json.get<std::string>();
}

void FromJson(const Json& json, bool& value)
{
    if (!json.is_boolean())
        Mismatch(json, "a boolean");
    value = json.get<bool>();
}

void FromJson(const Json& json, std::int32_t& value)
{
    value = NarrowInteger<std::int32_t>(json);
}

void FromJson(const Json& json, std::uint32_t& value)
{
    value = NarrowInteger<std::uint32_t>(json);
}

void FromJson(const Json& json, std::int64_t& value)
{
    value = WholeNumber(json);
}

void FromJson(const Json& json, double& value)
{
    if (!json.is_number())
        Mismatch(json, "a number");
    value = json.get<double>();
}

void FromJson(const Json& json, float& value)
{
    double wide = 0;
    FromJson(json, wide);
    value = static_cast<float>(wide);
}

void FromJson(const Json& json, AnyMap& value)
{
    if (!json.is_object())
        Mismatch(json, "an object");
    value.clear();
    for (const auto& [key, item] : json.items())
        value.emplace(key, NormaliseAny(item));
}

void FromJson(const Json& json, TextMap& value)
{
    if (!json.is_object())
        Mismatch(json, "an object");
    value.clear();
    for (const auto& [key, item] : json.items())
    {
        std::string text;
        FromJson(item, text);
        value.emplace_back(key, std::move(text));
    }
}

Json NormaliseAny(const Json& json)
{
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max())
        return static_cast<std::int64_t>(json.get<std::uint64_t>());
    return json;
}

} // namespace bridge
