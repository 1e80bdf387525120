#include "backend/levelconfig/LevelConfigNetworkController.h"

namespace backend
{

LevelConfigNetworkController::LevelConfigNetworkController(LevelConfigGetController& getController,
                                                           engine::IFiles& files, bridge::IScheduler& scheduler,
                                                           engine::Log& log, DefaultText defaultText)
    : NetworkDataController(getController, files, scheduler, log),
      _scheduler(&scheduler),
      _defaultText(std::move(defaultText))
{
}

bool LevelConfigNetworkController::ValidateResponse(const std::optional<LevelConfigResponse>& response) const
{
    return response && response->data && response->data->Validate();
}

void LevelConfigNetworkController::LoadDefaultData(Completion completion)
{
    auto loaded = std::make_shared<std::optional<LevelConfigResponse>>();
    _scheduler->OnWorker(
        [read = _defaultText, loaded] {
            try
            {
                const auto text = read();
                if (text)
                    bridge::FromJson(bridge::JsonCodec::Parse(*text), loaded->emplace());
            }
            catch (const std::exception&) // an unreadable default counts as none
            {
                loaded->reset();
            }
        },
        [loaded, completion = std::move(completion)] { completion(std::move(*loaded)); });
}

} // namespace backend
