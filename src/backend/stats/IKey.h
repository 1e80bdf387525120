#pragma once

#include <concepts>

namespace backend
{

/// A record that a queue finds by its key.
template <typename T, typename KeyType>
concept IKey = requires(const T& item) {
    {
        item.key()
    } -> std::convertible_to<const KeyType&>;
};

} // namespace backend
