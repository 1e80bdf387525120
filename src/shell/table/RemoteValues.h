#pragma once

#include "bridge/services/RemoteConfigService.h"
#include "foundation/audio/IRemoteValues.h"

#include <string>

namespace shell
{

/// The remote configuration's typed reads, as the foundation asks for them.
class RemoteValues final : public foundation::IRemoteValues
{
public:
    explicit RemoteValues(const bridge::RemoteConfigService& config) : _config(config) {}

    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) override
    {
        return _config.Get(std::string(key), defaultValue);
    }

private:
    const bridge::RemoteConfigService& _config;
};

} // namespace shell
