/*
 * Tracks whether a network is reachable through checks that each book the next.
 */
#include "backend/requests/InternetConnection.h"

namespace backend
{

InternetConnection::InternetConnection(const engine::IReachability& reachability, bridge::IScheduler& scheduler)
    : _reachability(&reachability), _scheduler(&scheduler)
{
}

void InternetConnection::Initialize()
{
    UpdateConnection();
}

void InternetConnection::UpdateConnection()
{
    SetInternetConnection(_reachability->Current() != engine::Reachability::NotReachable);
    // The weak pointer expires with this object, so a late callback ends the chain instead of
    // using a destroyed object.
    _scheduler->Poll(1.0, [this, alive = std::weak_ptr(_alive)] {
        if (!alive.expired())
            UpdateConnection();
    });
}

void InternetConnection::SetInternetConnection(bool hasConnection)
{
    // The flag is stored before the event is raised, so handlers already see the new value.
    if (std::exchange(_hasInternet, hasConnection) != hasConnection)
        OnConnectionChange.Raise(hasConnection);
}

} // namespace backend
