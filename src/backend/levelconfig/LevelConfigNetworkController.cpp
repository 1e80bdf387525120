/*
 * Fills in the two steps the shared fall-back chain leaves to each document: what counts as valid,
 * and where the default comes from. The default is not validated here, because the base class
 * checks it before using it.
 */
#include "backend/levelconfig/LevelConfigNetworkController.h"

namespace backend
{

LevelConfigNetworkController::LevelConfigNetworkController(LevelConfigGetController& getController,
                                                           engine::IFiles& files, bridge::IScheduler& scheduler,
                                                           engine::Log& log, const AppResources& resources)
    : NetworkDataController(getController, files, scheduler, log), _scheduler(&scheduler), _resources(&resources)
{
}

bool LevelConfigNetworkController::ValidateResponse(const std::optional<LevelConfigResponse>& response) const
{
    return response && response->data && response->data->Validate();
}

void LevelConfigNetworkController::LoadDefaultData(Completion completion)
{
    // Both functions below share this slot: the worker fills it, then the second one moves the
    // result out to the completion.
    auto loaded = std::make_shared<std::optional<LevelConfigResponse>>();
    _scheduler->OnWorker(
        [resources = _resources, loaded] {
            try
            {
                const auto text = resources->LoadText(DefaultResource);
                if (text)
                    bridge::FromJson(bridge::JsonCodec::Parse(*text), loaded->emplace());
            }
            catch (const std::exception&) // an unreadable default counts as none
            {
                // Parsing may fail after emplace() has made a document, so a half-filled one is
                // dropped here.
                loaded->reset();
            }
        },
        [loaded, completion = std::move(completion)] { completion(std::move(*loaded)); });
}

} // namespace backend
