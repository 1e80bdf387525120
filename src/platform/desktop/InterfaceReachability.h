#pragma once

#include "engine/services/IReachability.h"

namespace platform::desktop
{

/// Reachable through the local network while any network interface other than loopback is up and running.
class InterfaceReachability final : public engine::IReachability
{
public:
    [[nodiscard]] engine::Reachability Current() const override;
};

} // namespace platform::desktop
