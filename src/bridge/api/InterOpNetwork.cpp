/*
 * Fetches the backend's connection data from the plug-in, one reply field per request.
 */
#include "bridge/api/InterOpNetwork.h"

#include "bridge/api/IncomingRecords.h"

namespace bridge
{

void InterOpNetwork::GetBaseDomain(std::function<void(Text)> callback)
{
    Ask<GetBaseDomainDataIn>("Network.GetBaseDomain", std::nullopt, std::move(callback),
                             &GetBaseDomainDataIn::baseDomain);
}

void InterOpNetwork::GetCommonHeaders(std::function<void(std::optional<TextMap>)> callback)
{
    // The headers arrive as an optional map, so a caller must handle their absence as well as an
    // empty map.
    Ask<GetCommonHeadersDataIn>("Network.GetCommonHeaders", std::nullopt, std::move(callback),
                                &GetCommonHeadersDataIn::commonHeaders);
}

} // namespace bridge
