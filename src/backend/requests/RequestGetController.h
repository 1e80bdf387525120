#pragma once

#include "bridge/core/IScheduler.h"
#include "bridge/network/NetworkService.h"

#include <memory>

namespace backend
{

/// A GET of one backend document, raced against a time-out. A subclass names the endpoint and the query.
template <bridge::IsRecord ResponseData>
class RequestGetController
{
public:
    using Completion = std::function<void(std::optional<ResponseData>)>;

    virtual ~RequestGetController() = default;
    RequestGetController(const RequestGetController&) = delete;
    RequestGetController& operator=(const RequestGetController&) = delete;

    [[nodiscard]] virtual const bridge::Endpoint& endpoint() const = 0;

    /// Nothing when the request failed, its reply did not decode, or `timeout` seconds of frame time
    /// passed first (0 or less waits as long as it takes). A late reply is dropped.
    void SendRequest(float timeout, Completion completion)
    {
        SendRequest(CreateRequest(), timeout, std::move(completion));
    }

protected:
    RequestGetController(bridge::NetworkService& network, bridge::IScheduler& scheduler)
        : _network(&network), _scheduler(&scheduler)
    {
    }

    /// The query, or nothing for a request without one.
    [[nodiscard]] virtual bridge::NetworkService::Query CreateRequest() const = 0;

private:
    void SendRequest(const bridge::NetworkService::Query& request, float timeout, Completion completion)
    {
        auto once = std::make_shared<Completion>(std::move(completion));
        _network->Get<ResponseData>(endpoint(), request, [once](std::optional<ResponseData> response) {
            if (*once)
                std::exchange(*once, nullptr)(std::move(response));
        });
        if (timeout > 0)
            _scheduler->Delay(timeout, [once] {
                if (*once)
                    std::exchange(*once, nullptr)(std::nullopt);
            });
    }

    bridge::NetworkService* _network;
    bridge::IScheduler* _scheduler;
};

} // namespace backend
