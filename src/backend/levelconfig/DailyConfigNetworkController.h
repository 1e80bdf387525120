#pragma once

#include "backend/levelconfig/DailyRequestGetController.h"
#include "backend/requests/NetworkDataController.h"

namespace backend
{

/// The list of daily deals: the backend's, else the cached one; there is no default.
class DailyConfigNetworkController final : public NetworkDataController<DailyChallengeResponse>
{
public:
    DailyConfigNetworkController(DailyRequestGetController& getController, engine::IFiles& files,
                                 bridge::IScheduler& scheduler, engine::Log& log)
        : NetworkDataController(getController, files, scheduler, log)
    {
    }

protected:
    [[nodiscard]] bool ValidateResponse(const std::optional<DailyChallengeResponse>& response) const override
    {
        return response && response->data && response->data->Validate();
    }
    void LoadDefaultData(Completion completion) override { completion(std::nullopt); }
};

} // namespace backend
