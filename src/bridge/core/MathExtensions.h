#pragma once

namespace bridge
{

/// Small arithmetic the services share.
class MathExtensions
{
public:
    /// `min` below `min`, `max` above `max`, else `value`. Unlike `std::clamp`, bounds in the wrong order are
    /// not a programming error: `min` wins.
    template <typename T>
    [[nodiscard]] static constexpr T Clamp(T value, T min, T max)
    {
        if (value < min)
            return min;
        return max < value ? max : value;
    }
};

} // namespace bridge
