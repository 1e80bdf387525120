#include "foundation/localization/Yielders.h"

#include "foundation/localization/FloatComparer.h"

namespace foundation
{

const WaitForSeconds& Yielders::WaitSeconds(float seconds)
{
    // Every key that counts as the same duration lies above seconds - tolerance; the lowest of them wins.
    const auto near = _waits.upper_bound(seconds - FloatComparer::Tolerance);
    if (near != _waits.end() && FloatComparer::Equals(near->first, seconds))
        return near->second;
    return _waits.emplace(seconds, WaitForSeconds{seconds}).first->second;
}

} // namespace foundation
