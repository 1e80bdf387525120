#pragma once

#include "backend/levelconfig/DailyChallengeResponse.h"
#include "backend/requests/RequestGetController.h"

namespace backend
{

/// GET "v1/dailies" on the api host: every daily deal from the first day on.
class DailyRequestGetController final : public RequestGetController<DailyChallengeResponse>
{
public:
    DailyRequestGetController(bridge::NetworkService& network, bridge::IScheduler& scheduler)
        : RequestGetController(network, scheduler)
    {
    }

    [[nodiscard]] const bridge::Endpoint& endpoint() const override { return _endpoint; }

protected:
    [[nodiscard]] bridge::NetworkService::Query CreateRequest() const override
    {
        return bridge::TextMap{{"cursor", "2020-01-01"}, {"limit", "9999"}, {"direction", "up"}};
    }

private:
    bridge::Endpoint _endpoint{bridge::Domain::Api(), "v1/dailies"};
};

} // namespace backend
