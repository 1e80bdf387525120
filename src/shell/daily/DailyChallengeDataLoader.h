#pragma once

#include "backend/levelconfig/DailyChallengeResponse.h"
#include "engine/async/Task.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace bridge
{
class NetworkService;
}

namespace engine
{
class Log;
}

namespace shell
{

/// The daily list's reply as the backend sends it.
using DailyChallengeResponseModel = backend::DailyChallengeResponse;

/// A versioned reply shape with a list of lists; nothing fills or reads it.
struct DailyChallengeDataResponseModel
{
    std::vector<backend::DailyChallengeData> dailies;
    std::int32_t version = 0;
};

/// A direct load of the daily list, without time-out or cache. The running game reads the list through its
/// cached loader instead; this one has no caller.
class DailyChallengeDataLoader
{
public:
    DailyChallengeDataLoader(bridge::NetworkService& network, engine::Log& log, std::int32_t version)
        : Version(version), _network(network), _log(log)
    {
    }

    /// The list's data; nothing, with a line in the log, when the reply has an error or no data.
    engine::Task<std::optional<backend::DailyChallengeData>> Execute();

    std::int32_t Version;

private:
    bridge::NetworkService& _network;
    engine::Log& _log;
};

} // namespace shell
