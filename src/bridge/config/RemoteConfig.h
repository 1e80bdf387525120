#pragma once

#include "bridge/services/RemoteConfigService.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace bridge
{

class Facade;

/// The three types a remote value is read as.
template <typename T>
concept RemoteValueType = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::string>;

/// Typed reads of the remote configuration, each with the default of its call site. The default holds
/// before the first update, for a key the last update lacks and for a value that does not convert; every
/// caller reads again at the moment it needs the value. Holds no values of its own, so it is cheap to make
/// where it is needed.
class RemoteConfig final
{
public:
    explicit RemoteConfig(const RemoteConfigService& service) : _service(service) {}
    explicit RemoteConfig(Facade& bridge);

    template <RemoteValueType T>
    [[nodiscard]] T Get(const std::string& key, const T& defaultValue) const
    {
        return _service.Get(key, defaultValue);
    }

    [[nodiscard]] std::string Get(const std::string& key, const char* defaultValue) const
    {
        return Get(key, std::string(defaultValue));
    }

private:
    const RemoteConfigService& _service;
};

} // namespace bridge
