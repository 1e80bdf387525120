#pragma once

#include <array>
#include <cstdint>

namespace foundation
{

/// The subtractive lagged generator that every seeded deal is shuffled with. Its sequence is an outside
/// contract: the backend hands out deals as seeds, so a seed must give the same numbers here as everywhere
/// else, bit for bit. The table arithmetic is 32-bit two's complement and wraps.
class SeededRandom
{
public:
    explicit SeededRandom(std::int32_t seed);

    /// One step of the generator, in [0, 2147483646].
    std::int32_t InternalSample();
    /// In [0, 1): the sample times the double nearest to 1/2147483647 (a product, not a quotient).
    double Sample();
    /// In [minValue, maxValue); throws `std::out_of_range` when minValue > maxValue.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);

private:
    std::array<std::int32_t, 56> _seedArray{}; // element 0 is never used
    int _inext = 0;
    int _inextp = 21;
};

} // namespace foundation
