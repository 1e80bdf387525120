#pragma once

#include <string>

namespace platform::desktop
{

/// The language the user prefers, as a lower-case two-letter code; "en" when the system names none.
[[nodiscard]] std::string SystemLanguage();

} // namespace platform::desktop
