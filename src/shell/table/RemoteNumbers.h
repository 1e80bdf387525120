#pragma once

#include "game/boosters/IRemoteNumbers.h"

namespace bridge
{
class Facade;
}

namespace shell
{

/// The game's whole-number settings, read from the remote configuration.
class RemoteNumbers final : public game::IRemoteNumbers
{
public:
    explicit RemoteNumbers(bridge::Facade& bridge) : _bridge(bridge) {}

    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;

private:
    bridge::Facade& _bridge;
};

} // namespace shell
