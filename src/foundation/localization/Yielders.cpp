#include "foundation/localization/Yielders.h"

namespace foundation
{

namespace
{
constexpr float Tolerance = 0.01F;
}

const WaitForSeconds& Yielders::WaitSeconds(float seconds)
{
    // Any key within the tolerance lies in [seconds - tolerance, seconds + tolerance); the first of them wins.
    const auto near = _waits.upper_bound(seconds - Tolerance);
    if (near != _waits.end() && near->first < seconds + Tolerance)
        return near->second;
    return _waits.emplace(seconds, WaitForSeconds{seconds}).first->second;
}

} // namespace foundation
