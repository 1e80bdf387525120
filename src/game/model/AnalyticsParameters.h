#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace game
{

/// One value of an analytics event: a flag, a number or a text.
using AnalyticsValue = std::variant<bool, std::int32_t, std::string>;

/// The parameters of an analytics event by name; setting a name again replaces its value.
using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

} // namespace game
