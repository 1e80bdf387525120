#pragma once

#include "foundation/collections/SeededRandom.h"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace foundation
{

/// Swaps every position with a strictly later one drawn from the generator, front to back: one draw a
/// position but the last. So the result is a single cycle, and no item of two or more keeps its place.
template <typename List>
void ShuffleWith(List& list, SeededRandom& random)
{
    const auto count = static_cast<std::int32_t>(std::size(list));
    for (std::int32_t i = 0; i < count - 1; ++i)
    {
        const auto j = random.Next(i + 1, count);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

/// The deal shuffle: the same seed gives the same order everywhere, an outside contract.
template <typename List>
void ShuffleListBySeed(List& list, std::int32_t seed)
{
    SeededRandom random(seed);
    ShuffleWith(list, random);
}

/// Adds each item of source to target in order, through the target's own `Add` where it has one.
template <typename Target, typename Source>
void AddRange(Target& target, const Source& source)
{
    for (const auto& item : source)
    {
        if constexpr (requires { target.Add(item); })
            target.Add(item);
        else
            target.insert(target.end(), item);
    }
}

/// `"key": "value"` pairs joined by ", ", without braces; "null" for no dictionary.
template <typename Dictionary>
std::string DictionaryToString(const Dictionary* dictionary)
{
    if (dictionary == nullptr)
        return "null";
    std::string text;
    for (const auto& [key, value] : *dictionary)
        text += fmt::format("{}\"{}\": \"{}\"", text.empty() ? "" : ", ", key, value);
    return text;
}

} // namespace foundation
