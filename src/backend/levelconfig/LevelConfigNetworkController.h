#pragma once

#include "backend/levelconfig/LevelConfigGetController.h"
#include "backend/requests/NetworkDataController.h"

namespace backend
{

/// The level configuration: the backend's, else the cached one, else the one shipped with the game.
class LevelConfigNetworkController final : public NetworkDataController<LevelConfigResponse>
{
public:
    /// Reads the shipped default ("DefaultData/LevelConfig"); nothing when it cannot be read. Called on a
    /// worker thread.
    using DefaultText = std::function<std::optional<std::string>()>;

    LevelConfigNetworkController(LevelConfigGetController& getController, engine::IFiles& files,
                                 bridge::IScheduler& scheduler, engine::Log& log, DefaultText defaultText);

protected:
    [[nodiscard]] bool ValidateResponse(const std::optional<LevelConfigResponse>& response) const override;
    void LoadDefaultData(Completion completion) override;

private:
    bridge::IScheduler* _scheduler;
    DefaultText _defaultText;
};

} // namespace backend
