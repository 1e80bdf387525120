#pragma once

namespace engine
{

enum class Reachability
{
    NotReachable,
    ViaCarrierData,
    ViaLocalNetwork,
};

/// Whether the device has a network now. Cheap enough to ask once a second.
class IReachability
{
public:
    virtual ~IReachability() = default;
    [[nodiscard]] virtual Reachability Current() const = 0;
};

} // namespace engine
