#include "bridge/core/InterOpCore.h"

#include "bridge/core/HeaderMask.h"

#include <fmt/format.h>

namespace bridge
{

InterOpCore::InterOpCore(const Logger& logger, engine::Log& log, IGuidSource& guids, TransportFactory transport)
    : _logger(&logger), _codec(log), _guids(&guids), _transportFactory(std::move(transport))
{
    Log("construction");
}

void InterOpCore::CallNativeEmptyReply(const std::string& nativeMethod, const Encoded& data,
                                       std::function<void()> callback)
{
    Send(nativeMethod, data, [this, nativeMethod, callback = std::move(callback)](const std::string& reply) {
        LogReply(nativeMethod, reply);
        (void)_codec.DecodeValue(reply);
        if (callback)
            callback();
    });
}

void InterOpCore::CallNativeOneWay(const std::string& nativeMethod, const Encoded& data)
{
    Send(nativeMethod, data, nullptr);
}

void InterOpCore::Send(const std::string& nativeMethod, const Encoded& data, ReplyFunction reply)
{
    std::optional<std::string> replyName;
    if (reply)
        _gameCallbacks.emplace(*(replyName = _guids->NewGuid()), std::move(reply));
    Log(fmt::format("calling native method \"{}\" with data: {}", nativeMethod, MaskForLog(data)));
    NativeApi().CallNativeMethod(nativeMethod, data, replyName);
}

void InterOpCore::Add(const std::string& gameMethod, HandlerFunction handler)
{
    if (!_gameHandlers.emplace(gameMethod, std::move(handler)).second)
        _logger->Error("handler for \"" + gameMethod + "\" is already registered");
}

void InterOpCore::InvokeGameMethod(const std::string& gameMethod, const std::string& encodedData,
                                   const std::string& nativeCallbackMethod)
{
    Log(fmt::format("invoking callback / handler \"{}\" with data: {}", gameMethod, MaskForLog(encodedData)));
    if (const auto handler = _gameHandlers.find(gameMethod); handler != _gameHandlers.end())
        return HandlerFunction(handler->second)(encodedData, AnswerTo(gameMethod, nativeCallbackMethod));
    if (auto slot = _gameCallbacks.extract(gameMethod)) // taken out first: the reply may make new calls
        return slot.mapped()(encodedData);
    Log(fmt::format("failed to invoke callback / handler for \"{}\" with data: {}", gameMethod,
                    MaskForLog(encodedData)));
}

InterOpCore::AnswerFunction InterOpCore::AnswerTo(const std::string& gameMethod,
                                                  const std::string& nativeCallbackMethod)
{
    return [this, gameMethod, nativeCallbackMethod](const std::optional<Json>& value) {
        const auto encoded = _codec.EncodeValue(value);
        Log(fmt::format("invoking native callback \"{}\" for \"{}\" with data: {}", nativeCallbackMethod, gameMethod,
                        MaskForLog(encoded)));
        CallNativeOneWay(nativeCallbackMethod, encoded);
    };
}

INativeApi& InterOpCore::NativeApi()
{
    auto& transport = GetNativeApi();
    if (!_subscription)
    {
        _subscription = transport.OnInvokeGameMethod([this](const InvokeGameMethodEventArgs& call) {
            InvokeGameMethod(call.GameMethod, call.EncodedData, call.NativeCallbackMethod);
        });
        transport.Setup();
    }
    return transport;
}

INativeApi& InterOpCore::GetNativeApi()
{
    if (!_nativeApi)
        _nativeApi = _transportFactory();
    return *_nativeApi;
}

void InterOpCore::LogInvoking(const std::string& gameMethod, const std::string& data) const
{
    Log(fmt::format("invoking handler for \"{}\" with data: {}", gameMethod, MaskForLog(data)));
}

void InterOpCore::LogReply(const std::string& nativeMethod, const std::string& reply) const
{
    Log(fmt::format("reply to \"{}\": {}", nativeMethod, MaskForLog(reply)));
}

void InterOpCore::Log(std::string_view text) const
{
    _logger->Debug(std::string("InterOp >>> ").append(text));
}

} // namespace bridge
