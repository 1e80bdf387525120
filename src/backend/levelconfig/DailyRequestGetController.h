#pragma once

#include "backend/levelconfig/DailyChallengeResponse.h"
#include "backend/levelconfig/Endpoints.h"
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

    [[nodiscard]] const bridge::Endpoint& endpoint() const override { return Endpoints::Dailies(); }

protected:
    [[nodiscard]] bridge::NetworkService::Query CreateRequest() const override
    {
        return bridge::TextMap{{"cursor", "2020-01-01"}, {"limit", "9999"}, {"direction", "up"}};
    }
};

} // namespace backend
