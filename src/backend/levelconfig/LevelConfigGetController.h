/*
 * Tells the shared GET logic where the level configuration lives and that the request carries no
 * query.
 */
#pragma once

#include "backend/levelconfig/LevelConfigResponse.h"
#include "backend/requests/RequestGetController.h"

namespace backend
{

/// GET "v1/level-config" on the api host, without a query.
class LevelConfigGetController final : public RequestGetController<LevelConfigResponse>
{
public:
    LevelConfigGetController(bridge::NetworkService& network, bridge::IScheduler& scheduler)
        : RequestGetController(network, scheduler)
    {
    }

    [[nodiscard]] const bridge::Endpoint& endpoint() const override { return _endpoint; }

protected:
    [[nodiscard]] bridge::NetworkService::Query CreateRequest() const override { return std::nullopt; }

private:
    // endpoint() hands out a reference to this member, so the reference is good only as long as
    // this controller lives.
    bridge::Endpoint _endpoint{bridge::Domain::Api(), "v1/level-config"};
};

} // namespace backend
