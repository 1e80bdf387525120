#pragma once

#include <string>

namespace bridge
{

/// Fresh random version-4 GUIDs in their 36-character lower-case text form.
class IGuidSource
{
public:
    virtual ~IGuidSource() = default;
    [[nodiscard]] virtual std::string NewGuid() = 0;
};

} // namespace bridge
