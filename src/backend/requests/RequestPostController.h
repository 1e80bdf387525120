#pragma once

#include "bridge/network/NetworkService.h"

#include <stdexcept>

namespace backend
{

/// A POST of one JSON body. A failed request answers the empty reply; there is no time-out.
template <bridge::IsRecord RequestData, bridge::IsRecord ResponseData>
class RequestPostController
{
public:
    using Completion = std::function<void(ResponseData)>;

    virtual ~RequestPostController() = default;
    RequestPostController(const RequestPostController&) = delete;
    RequestPostController& operator=(const RequestPostController&) = delete;

    void SendRequest(Completion completion) { SendRequest(CreateRequest(), std::move(completion)); }

    void SendRequest(const RequestData& requestData, Completion completion)
    {
        _network->Post<RequestData, ResponseData>(
            endpoint(), requestData, [completion = std::move(completion)](std::optional<ResponseData> reply) {
                completion(reply.value_or(ResponseData{}));
            });
    }

protected:
    explicit RequestPostController(bridge::NetworkService& network) : _network(&network) {}

    [[nodiscard]] virtual const bridge::Endpoint& endpoint() const = 0;
    /// The body of a send without one; the result uploads always pass theirs.
    [[nodiscard]] virtual RequestData CreateRequest() const { throw std::logic_error("not implemented"); }

private:
    bridge::NetworkService* _network;
};

} // namespace backend
