#pragma once

#include "backend/levelconfig/LevelConfigGetController.h"
#include "backend/requests/AppResources.h"
#include "backend/requests/NetworkDataController.h"

namespace backend
{

/// The level configuration: the backend's, else the cached one, else the one shipped with the game.
class LevelConfigNetworkController final : public NetworkDataController<LevelConfigResponse>
{
public:
    /// The shipped default, read from the game's resources on a worker thread.
    static constexpr const char* DefaultResource = "DefaultData/LevelConfig";

    LevelConfigNetworkController(LevelConfigGetController& getController, engine::IFiles& files,
                                 bridge::IScheduler& scheduler, engine::Log& log, const AppResources& resources);

protected:
    [[nodiscard]] bool ValidateResponse(const std::optional<LevelConfigResponse>& response) const override;
    void LoadDefaultData(Completion completion) override;

private:
    bridge::IScheduler* _scheduler;
    const AppResources* _resources;
};

} // namespace backend
