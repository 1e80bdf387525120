#pragma once

// A record is a plain struct that lists its fields once, as a table of JSON names and members:
//
//     struct ReportCompleteDataOut
//     {
//         double gameTime = 0;
//         bool hasWon = false;
//         static constexpr auto Fields() { return std::tuple{Field("gameTime", &ReportCompleteDataOut::gameTime),
//                                                            Field("hasWon", &ReportCompleteDataOut::hasWon)}; }
//     };
//
// Encoding and decoding follow from that table: keys in declared order, every field written, an absent
// value as null; reading matches keys exactly, else ignoring letter case, and leaves missing ones alone.

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace bridge
{

using Json = nlohmann::ordered_json;
/// Text that may be absent, as every text of the wire records may.
using Text = std::optional<std::string>;
/// A text-to-any map: its values keep their JSON kind, its entries their order.
using AnyMap = Json::object_t;
/// A text-to-text map in insertion order.
using TextMap = std::vector<std::pair<std::string, std::string>>;

/// A JSON value that does not fit the field it is read into.
class DecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <typename Record, typename Value>
struct FieldOf
{
    std::string_view name;
    Value Record::*member;
};

template <typename Record, typename Value>
constexpr FieldOf<Record, Value> Field(std::string_view name, Value Record::*member)
{
    return {name, member};
}

template <typename T>
concept IsRecord = requires { T::Fields(); };

[[nodiscard]] const Json* FindKey(const Json& object, std::string_view name);

// ---- encoding ----

inline Json ToJson(const std::string& value)
{
    return value;
}
inline Json ToJson(bool value)
{
    return value;
}
inline Json ToJson(std::int32_t value)
{
    return value;
}
inline Json ToJson(std::uint32_t value)
{
    return value;
}
inline Json ToJson(std::int64_t value)
{
    return value;
}
inline Json ToJson(float value)
{
    return value;
}
inline Json ToJson(double value)
{
    return value;
}
inline Json ToJson(const AnyMap& value)
{
    return Json(value);
}
Json ToJson(const TextMap& value);

template <IsRecord T>
Json ToJson(const T& record);
template <typename T>
Json ToJson(const std::optional<T>& value);
template <typename T>
Json ToJson(const std::vector<T>& values);

template <typename T>
Json ToJson(const std::optional<T>& value)
{
    return value ? ToJson(*value) : Json(nullptr);
}

template <typename T>
Json ToJson(const std::vector<T>& values)
{
    auto array = Json::array();
    for (const auto& value : values)
        array.push_back(ToJson(value));
    return array;
}

template <IsRecord T>
Json ToJson(const T& record)
{
    auto object = Json::object();
    std::apply([&](const auto&... field) { ((object[std::string(field.name)] = ToJson(record.*field.member)), ...); },
               T::Fields());
    return object;
}

// ---- decoding ----

void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, std::int32_t& value);
void FromJson(const Json& json, std::uint32_t& value);
void FromJson(const Json& json, std::int64_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, double& value);
void FromJson(const Json& json, AnyMap& value);
void FromJson(const Json& json, TextMap& value);

template <IsRecord T>
void FromJson(const Json& json, T& record);
template <typename T>
void FromJson(const Json& json, std::optional<T>& value);
template <typename T>
void FromJson(const Json& json, std::vector<T>& values);

template <typename T>
void FromJson(const Json& json, std::optional<T>& value)
{
    if (json.is_null())
        return value.reset();
    FromJson(json, value.emplace());
}

template <typename T>
void FromJson(const Json& json, std::vector<T>& values)
{
    if (!json.is_array())
        throw DecodeError("expected an array, found " + std::string(json.type_name()));
    values.assign(json.size(), T{});
    for (std::size_t i = 0; i < json.size(); ++i)
        FromJson(json[i], values[i]);
}

template <IsRecord T>
void FromJson(const Json& json, T& record)
{
    if (!json.is_object())
        throw DecodeError("expected an object, found " + std::string(json.type_name()));
    const auto read = [&](const auto& field) {
        if (const auto* value = FindKey(json, field.name))
            FromJson(*value, record.*field.member);
    };
    std::apply([&](const auto&... field) { (read(field), ...); }, T::Fields());
}

/// A value of a text-to-any map as it was read: whole numbers as 64-bit integers, others as doubles.
[[nodiscard]] Json NormaliseAny(const Json& json);

} // namespace bridge
