/*
 * A subtractive random generator: the constructor spreads the seed over a table, and each draw
 * subtracts two entries, stores the result back and returns it. Next scales draws to a range. The
 * sequence depends on the exact arithmetic and number of draws, so changing either changes every
 * seeded shuffle.
 */
#include "foundation/collections/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace foundation
{

namespace
{

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;
constexpr double SampleScale = 4.656612875245797e-10;

/// The table's arithmetic wraps like the generator's reference form; signed overflow would be undefined.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed)
{
    // The smallest integer has no positive counterpart, so abs would overflow. Seeds 5 and -5 give
    // the same sequence.
    const std::int32_t sub = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
    std::int32_t mj = MSEED - sub;
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i)
    {
        // Steps through 21, 42, 8 and so on, filling each slot from 1 to 54 once, as 21 and 55
        // share no factor.
        const int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0)
            mk += MBIG;
        mj = _seedArray[ii];
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i < 56; ++i)
        {
            _seedArray[i] = WrappingSub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0)
                _seedArray[i] += MBIG;
        }
}

std::int32_t SeededRandom::InternalSample()
{
    const int next = _inext + 1 == 56 ? 1 : _inext + 1;
    const int nextp = _inextp + 1 == 56 ? 1 : _inextp + 1;
    std::int32_t r = WrappingSub(_seedArray[next], _seedArray[nextp]);
    // Keeps the draw below MBIG, so Sample stays below 1 and Next never returns maxValue for a
    // non-empty range.
    if (r == MBIG)
        r = MBIG - 1;
    else if (r < 0)
        r += MBIG;
    _seedArray[next] = r;
    _inext = next;
    _inextp = nextp;
    return r;
}

double SeededRandom::Sample()
{
    return InternalSample() * SampleScale;
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue)
        throw std::out_of_range("'minValue' cannot be greater than maxValue.");
    // Taken in 64 bits, as the full span of 4294967295 does not fit in 32.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    // A sample of 0.5 on 3 to 7 gives 3 + 2 = 5. Equal bounds return minValue but still use up a
    // draw.
    if (range <= MBIG)
        return minValue + static_cast<std::int32_t>(Sample() * static_cast<double>(range));
    std::int32_t r = InternalSample();
    // A second draw picks the sign, so wide ranges advance the generator by two.
    if (InternalSample() % 2 == 0)
        r = -r;
    const double d = (r + 2147483646.0) / 4294967293.0;
    const auto offset = static_cast<std::int64_t>(d * static_cast<double>(range));
    // Added unsigned because the offset can pass the signed limit: -2147483648 plus 3000000000
    // gives 852516352.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(minValue) + static_cast<std::uint32_t>(offset));
}

} // namespace foundation
