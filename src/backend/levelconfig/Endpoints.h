#pragma once

#include "bridge/network/Endpoint.h"

namespace backend
{

/// The backend's fixed endpoints that more than one place names.
class Endpoints
{
public:
    /// The list of daily deals on the api host.
    static const bridge::Endpoint& Dailies()
    {
        static const bridge::Endpoint dailies{bridge::Domain::Api(), "v1/dailies"};
        return dailies;
    }
};

} // namespace backend
