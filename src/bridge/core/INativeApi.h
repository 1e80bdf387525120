#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace bridge
{

/// One call from the native side: the called operation or reply name, its data, and the native method
/// that receives the game's answer.
struct InvokeGameMethodEventArgs
{
    std::string GameMethod;
    std::string EncodedData;
    std::string NativeCallbackMethod;
};

/// The transport between the message core and the publisher's native plug-in: three texts per call in
/// each direction. Incoming calls are raised on the main thread.
class INativeApi
{
public:
    virtual ~INativeApi() = default;

    [[nodiscard]] virtual engine::Subscription OnInvokeGameMethod(
        std::function<void(const InvokeGameMethodEventArgs&)> handler) = 0;
    virtual void Setup() = 0;
    virtual void CallNativeMethod(const std::optional<std::string>& nativeMethod,
                                  const std::optional<std::string>& encodedData,
                                  const std::optional<std::string>& gameCallbackMethod) = 0;
};

} // namespace bridge
