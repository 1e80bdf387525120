#pragma once

#include "bridge/services/RemoteConfigService.h"

#include <cstdint>
#include <string>

namespace bridge
{

/// Typed reads of the remote configuration, each with the default of its call site. The default holds
/// before the first update, for a key the last update lacks and for a value that does not convert; every
/// caller reads again at the moment it needs the value.
class RemoteConfig final
{
public:
    explicit RemoteConfig(RemoteConfigService& service) : _service(service) {}

    /// `T` is bool, std::int32_t or std::string.
    template <typename T>
    [[nodiscard]] T Get(const std::string& key, const T& defaultValue) const
    {
        return _service.Get(key, defaultValue);
    }

private:
    RemoteConfigService& _service;
};

} // namespace bridge
