/*
 * Requests the daily list with one GET and reduces the reply to its data or nothing, logging each
 * failure.
 */
#include "shell/daily/DailyChallengeDataLoader.h"

#include "backend/levelconfig/Endpoints.h"
#include "bridge/network/NetworkService.h"
#include "engine/core/Log.h"

namespace shell
{

engine::Task<std::optional<backend::DailyChallengeData>> DailyChallengeDataLoader::Execute()
{
    const bridge::TextMap query{{"cursor", "2020-01-01"}, {"limit", "9999"}, {"direction", "up"}};
    const auto response = co_await _network.GetAsync<DailyChallengeResponseModel>(backend::Endpoints::Dailies(), query);
    // The error is tested before the data, so a reply that carries both counts as failed.
    if (response && response->error)
    {
        _log.Error("error loading agme configs: ({}) {}", response->error->code.value_or(""),
                   response->error->message.value_or(""));
        co_return std::nullopt;
    }
    if (response && response->data)
        co_return response->data;
    // Reached both without a reply and with one that has neither error nor data.
    _log.Error("empty response");
    co_return std::nullopt;
}

} // namespace shell
