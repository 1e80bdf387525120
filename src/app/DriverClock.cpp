#include "app/DriverClock.h"

#include <cmath>

namespace app
{

engine::DateTime DriverClock::UtcNow() const
{
    return _start + engine::DateTime::Ticks(std::llround(_elapsed * 1e7));
}

std::uint64_t DriverClock::RandomSeed()
{
    // splitmix64: well spread seeds from a counter
    std::uint64_t z = (_seed += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace app
