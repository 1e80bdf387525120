#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace foundation
{

/// The text without any of the given characters.
template <typename... Extra>
std::string RemoveChars(std::string_view text, char c, Extra... extra)
{
    std::string result(text);
    std::erase_if(result, [&](char each) { return each == c || ((each == extra) || ...); });
    return result;
}

} // namespace foundation
