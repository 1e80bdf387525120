#pragma once

#include "bridge/core/INativeApi.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support
{

/// A transport that records what the game sends and lets a test play the plug-in's calls.
class FakeNativeApi final : public bridge::INativeApi
{
public:
    struct Call
    {
        std::optional<std::string> method;
        std::optional<std::string> data;
        std::optional<std::string> replyName;
    };

    [[nodiscard]] engine::Subscription SubscribeInvokeGameMethod(
        std::function<void(const bridge::InvokeGameMethodEventArgs&)> handler) override
    {
        return _incoming.Subscribe(std::move(handler));
    }
    void Setup() override { ++setups; }
    void CallNativeMethod(const std::optional<std::string>& nativeMethod, const std::optional<std::string>& encodedData,
                          const std::optional<std::string>& gameCallbackMethod) override
    {
        calls.push_back({nativeMethod, encodedData, gameCallbackMethod});
        if (const auto reply = autoReplies.find(nativeMethod.value_or(""));
            reply != autoReplies.end() && gameCallbackMethod)
            Invoke(*gameCallbackMethod, reply->second);
    }

    /// The plug-in calls the game.
    void Invoke(const std::string& method, const std::string& data = "", const std::string& callback = "")
    {
        _incoming.Raise({method, data, callback});
    }
    /// The plug-in answers the last call named `method`.
    void Reply(const std::string& method, const std::string& data)
    {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->method == method && call->replyName)
                return Invoke(*call->replyName, data);
    }

    /// Operations that the plug-in answers at once, with this data.
    std::map<std::string, std::string> autoReplies;
    int setups = 0;
    std::vector<Call> calls;

private:
    engine::Event<const bridge::InvokeGameMethodEventArgs&> _incoming;
};

} // namespace support
