#pragma once

#include "engine/services/IHttp.h"

#include <vector>

namespace support
{

/// An HTTP client whose requests wait until the test answers them.
class HandAnsweredHttp final : public engine::IHttp
{
public:
    struct Sent
    {
        engine::HttpRequest request;
        Completion completion;
    };

    void Send(engine::HttpRequest request, Completion completion) override
    {
        sent.push_back({std::move(request), std::move(completion)});
    }
    void Poll() override {}
    [[nodiscard]] int Pending() const override { return static_cast<int>(sent.size()); }

    /// Answers the oldest request still waiting.
    void Answer(engine::HttpResult result, int status, std::string body)
    {
        auto next = std::move(sent.front());
        sent.erase(sent.begin());
        next.completion({result, status, std::move(body), ""});
    }
    void Succeed(std::string body) { Answer(engine::HttpResult::Success, 200, std::move(body)); }

    std::vector<Sent> sent;
};

} // namespace support
