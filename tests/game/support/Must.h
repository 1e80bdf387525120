#pragma once

#include <optional>
#include <stdexcept>

namespace game::testing
{

/// The value, or a failure of the test that expected one.
template <typename T>
T Must(std::optional<T> value)
{
    if (!value)
        throw std::logic_error("expected a value");
    return std::move(*value);
}

} // namespace game::testing
