#pragma once

#include <string_view>

namespace bridge
{

/// A host name with an optional port, and nothing else: no scheme, path, user or blank.
[[nodiscard]] bool IsHostWithOptionalPort(std::string_view baseDomain);
/// A header that cannot split or bend the request: a token for a name, no line break or NUL in the value.
[[nodiscard]] bool IsSafeHeader(std::string_view name, std::string_view value);

} // namespace bridge
