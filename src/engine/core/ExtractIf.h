#pragma once

#include <iterator>
#include <utility>
#include <vector>

namespace engine
{

/// Moves the items that match out of `items` and returns them. The list is whole again before any of them is
/// destroyed, so their destructors may add to it.
template <typename T, typename Predicate>
[[nodiscard]] std::vector<T> ExtractIf(std::vector<T>& items, Predicate matches)
{
    std::vector<T> taken;
    std::vector<T> kept;
    for (auto& item : items)
        (matches(item) ? taken : kept).push_back(std::move(item));
    items = std::move(kept);
    return taken;
}

} // namespace engine
