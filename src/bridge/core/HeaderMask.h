#pragma once

#include <optional>
#include <string>

namespace bridge
{

/// The form of a payload that may be written to a log: the values of the backend's common headers, which
/// carry its credentials, are replaced by "***". Text that cannot be read and might hold them is withheld.
[[nodiscard]] std::string MaskForLog(const std::optional<std::string>& encoded);

} // namespace bridge
