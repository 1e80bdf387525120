#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace backend
{

/// A queue of result records that can be sent.
class IRequestController
{
public:
    virtual ~IRequestController() = default;
    /// The local time of the last send of this run; nothing before the first.
    [[nodiscard]] virtual std::optional<std::chrono::local_seconds> lastSendTime() const = 0;
    [[nodiscard]] virtual bool NeedToBeSend() const = 0;
    virtual void SendRequest(std::function<void()> done) = 0;
};

} // namespace backend
