#pragma once

#include "bridge/config/RemoteConfig.h"
#include "foundation/audio/IRemoteValues.h"
#include "game/boosters/IRemoteNumbers.h"

#include <string>

namespace shell
{

/// The remote configuration's typed reads, in the forms the foundation and the game ask for them.
class RemoteValues final : public foundation::IRemoteValues, public game::IRemoteNumbers
{
public:
    explicit RemoteValues(bridge::RemoteConfig config) : _config(config) {}

    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue) override
    {
        return _config.Get(std::string(key), defaultValue);
    }

    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override
    {
        return _config.Get(std::string(key), defaultValue);
    }

private:
    bridge::RemoteConfig _config;
};

} // namespace shell
