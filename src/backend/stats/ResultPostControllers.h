/*
 * Binds the shared POST logic to two endpoints, one per record type, with the same reply type for
 * both. Neither class overrides CreateRequest, so a send without a body throws std::logic_error.
 */
#pragma once

#include "backend/requests/RequestPostController.h"
#include "backend/stats/ResultRecords.h"

namespace backend
{

/// POST "v1/levels/completed" on the stats host.
class LevelsRequestController final : public RequestPostController<LevelsRequest, ObjectsResponse>
{
public:
    explicit LevelsRequestController(bridge::NetworkService& network) : RequestPostController(network) {}

protected:
    [[nodiscard]] const bridge::Endpoint& endpoint() const override { return _endpoint; }

private:
    // Kept as a member because endpoint() returns a reference, which must stay valid after the
    // call.
    bridge::Endpoint _endpoint{bridge::Domain::Stats(), "v1/levels/completed"};
};

/// POST "v1/dailies/completed" on the stats host.
class DailyRequestController final : public RequestPostController<DailyRequest, ObjectsResponse>
{
public:
    explicit DailyRequestController(bridge::NetworkService& network) : RequestPostController(network) {}

protected:
    [[nodiscard]] const bridge::Endpoint& endpoint() const override { return _endpoint; }

private:
    bridge::Endpoint _endpoint{bridge::Domain::Stats(), "v1/dailies/completed"};
};

} // namespace backend
