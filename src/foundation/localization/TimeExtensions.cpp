/*
 * Pads minutes and seconds to two digits: 65 gives "01:05".
 */
#include "foundation/localization/TimeExtensions.h"

#include <fmt/format.h>

namespace foundation
{

std::string GetTimeFromInt(int time)
{
    return fmt::format("{:02}:{:02}", time / 60, time % 60);
}

} // namespace foundation
