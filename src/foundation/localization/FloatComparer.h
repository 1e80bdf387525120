#pragma once

#include <cmath>

namespace foundation
{

/// Durations closer than a hundredth of a second count as the same one.
struct FloatComparer
{
    static constexpr float Tolerance = 0.01F;

    [[nodiscard]] static bool Equals(float a, float b) { return std::abs(a - b) < Tolerance; }
};

} // namespace foundation
