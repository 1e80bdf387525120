/*
 * Moves the monotonic and wall clocks by one step, converted for the wall clock to DateTime's
 * ticks.
 */
#include "ManualClock.h"

namespace support
{

void ManualClock::Advance(double seconds)
{
    _monotonic += seconds;
    _utcNow = _utcNow + std::chrono::duration_cast<engine::DateTime::Ticks>(std::chrono::duration<double>(seconds));
}

} // namespace support
