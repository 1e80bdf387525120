#pragma once

#include "bridge/core/IScheduler.h"
#include "bridge/nativeviews/IInternetConnection.h"
#include "engine/core/Event.h"
#include "engine/services/IReachability.h"

#include <memory>

namespace backend
{

/// Whether the device has a network, polled once a second of frame time for the whole run.
class InternetConnection final : public bridge::IInternetConnection
{
public:
    InternetConnection(const engine::IReachability& reachability, bridge::IScheduler& scheduler);

    /// The first poll runs here, so the flag is valid when this returns.
    void Initialize();

    [[nodiscard]] bool HasInternet() const override { return _hasInternet; }
    engine::Event<bool>& ConnectionChanged() override { return OnConnectionChange; }

    /// Raised with the new value when it changes.
    engine::Event<bool> OnConnectionChange;

private:
    void UpdateConnection();
    void SetInternetConnection(bool hasConnection);

    const engine::IReachability* _reachability;
    bridge::IScheduler* _scheduler;
    bool _hasInternet = false;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace backend
