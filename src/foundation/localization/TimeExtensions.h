#pragma once

#include <string>

namespace foundation
{

/// Whole seconds as minutes and seconds, "mm:ss"; the minutes are not capped (3725 gives "62:05").
std::string GetTimeFromInt(int time);

} // namespace foundation
