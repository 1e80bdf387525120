#pragma once

#include "engine/core/Event.h"

namespace bridge
{

/// Whether the device is online, and when that changes; the connectivity monitor implements it.
class IInternetConnection
{
public:
    virtual ~IInternetConnection() = default;
    [[nodiscard]] virtual bool HasInternet() const = 0;
    virtual engine::Event<bool>& ConnectionChanged() = 0;
};

} // namespace bridge
