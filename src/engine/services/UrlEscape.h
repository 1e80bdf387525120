#pragma once

#include <string>
#include <string_view>

namespace engine
{

/// The form encoding of URL queries: letters, digits and "-._~" stay, a blank becomes "+", every other
/// byte (UTF-8 included) becomes "%" and two upper-case hexadecimal digits.
[[nodiscard]] std::string EscapeUrlQuery(std::string_view text);

} // namespace engine
