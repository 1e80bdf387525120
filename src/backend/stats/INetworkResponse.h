#pragma once

#include <concepts>
#include <ranges>
#include <utility>

namespace backend
{

/// A backend reply that names the records it accepted, by key.
template <typename T, typename KeyType>
concept INetworkResponse =
    std::convertible_to<std::ranges::range_value_t<decltype(std::declval<const T&>().GetValidations())>, KeyType>;

} // namespace backend
