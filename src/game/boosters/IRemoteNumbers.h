#pragma once

#include <cstdint>
#include <string_view>

namespace game
{

/// Whole-number reads of the remote configuration, each with the caller's default; the bridge's remote
/// configuration implements it. A value is read at the moment it is asked for.
class IRemoteNumbers
{
public:
    virtual ~IRemoteNumbers() = default;
    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
};

} // namespace game
