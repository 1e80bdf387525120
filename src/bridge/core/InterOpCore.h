#pragma once

#include "bridge/core/IGuidSource.h"
#include "bridge/core/INativeApi.h"
#include "bridge/core/JsonCodec.h"
#include "bridge/core/Logger.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace bridge
{

/// The hub of the bridge: outgoing calls with their reply slots, incoming calls to registered handlers or
/// to those slots, and the answers to native requests. Main thread only.
class InterOpCore
{
public:
    using Encoded = std::optional<std::string>;
    /// Sends one answer value (absent: no payload) to the native side.
    using AnswerFunction = std::function<void(const std::optional<Json>& answer)>;
    using HandlerFunction = std::function<void(const std::string& data, AnswerFunction answer)>;
    using ReplyFunction = std::function<void(const std::string& data)>;
    using TransportFactory = std::function<std::unique_ptr<INativeApi>()>;

    /// The transport is made by `transport` on the first outgoing call, not before.
    InterOpCore(const Logger& logger, engine::Log& log, IGuidSource& guids, TransportFactory transport);

    /// The general form: a reply decoded into `Reply` reaches `callback`; without a callback none is expected.
    template <IsRecord Reply>
    void CallNative(const std::string& nativeMethod, const Encoded& data, std::function<void(Reply)> callback)
    {
        if (!callback)
            return Send(nativeMethod, data, nullptr);
        Send(nativeMethod, data, [this, nativeMethod, callback = std::move(callback)](const std::string& reply) {
            LogReply(nativeMethod, reply);
            callback(_codec.DecodeData<Reply>(reply));
        });
    }

    /// The empty-reply form: always sends a reply name; the reply's data is read and dropped.
    void CallNativeEmptyReply(const std::string& nativeMethod, const Encoded& data, std::function<void()> callback);

    /// The one-way form: no reply slot, no reply name.
    void CallNativeOneWay(const std::string& nativeMethod, const Encoded& data);

    /// A request with input and a typed answer.
    template <IsRecord In, IsRecord Out>
    void Register(const std::string& gameMethod, std::function<void(In, std::function<void(Out)>)> handler)
    {
        Add(gameMethod,
            [this, gameMethod, handler = std::move(handler)](const std::string& data, AnswerFunction answer) {
                LogInvoking(gameMethod, data);
                handler(_codec.DecodeData<In>(data), TypedAnswer<Out>(gameMethod, std::move(answer)));
            });
    }

    /// A one-way request: the native side never gets an answer.
    template <IsRecord In>
    void RegisterOneWay(const std::string& gameMethod, std::function<void(In)> handler)
    {
        Add(gameMethod,
            [this, gameMethod, handler = std::move(handler)](const std::string& data, const AnswerFunction&) {
                LogInvoking(gameMethod, data);
                handler(_codec.DecodeData<In>(data));
            });
    }

    /// A request without input: its data is not read at all.
    template <IsRecord Out>
    void RegisterAnswerOnly(const std::string& gameMethod, std::function<void(std::function<void(Out)>)> handler)
    {
        Add(gameMethod,
            [this, gameMethod, handler = std::move(handler)](const std::string& data, AnswerFunction answer) {
                LogInvoking(gameMethod, data);
                handler(TypedAnswer<Out>(gameMethod, std::move(answer)));
            });
    }

    /// A request with input whose answer is empty: calling the completion sends no payload.
    template <IsRecord In>
    void RegisterEmptyAnswer(const std::string& gameMethod, std::function<void(In, std::function<void()>)> handler)
    {
        Add(gameMethod,
            [this, gameMethod, handler = std::move(handler)](const std::string& data, AnswerFunction answer) {
                LogInvoking(gameMethod, data);
                handler(_codec.DecodeData<In>(data), [answer = std::move(answer)] { answer(std::nullopt); });
            });
    }

    /// Dispatch of one incoming call: a handler first, else a reply slot, else it is dropped.
    void InvokeGameMethod(const std::string& gameMethod, const std::string& encodedData,
                          const std::string& nativeCallbackMethod);

    /// The transport, made and set up on first use.
    INativeApi& NativeApi();
    /// The transport, made on first use but neither listened to nor set up.
    INativeApi& GetNativeApi();

    [[nodiscard]] const JsonCodec& Codec() const { return _codec; }
    [[nodiscard]] const Logger& BridgeLogger() const { return *_logger; }
    void Log(std::string_view text) const;

private:
    void Send(const std::string& nativeMethod, const Encoded& data, ReplyFunction reply);
    void Add(const std::string& gameMethod, HandlerFunction handler);
    void LogInvoking(const std::string& gameMethod, const std::string& data) const;
    void LogReply(const std::string& nativeMethod, const std::string& reply) const;
    AnswerFunction AnswerTo(const std::string& gameMethod, const std::string& nativeCallbackMethod);

    template <IsRecord Out>
    std::function<void(Out)> TypedAnswer(const std::string& gameMethod, AnswerFunction answer)
    {
        return [this, gameMethod, answer = std::move(answer)](const Out& value) {
            Log("invoking native callback for handler of \"" + gameMethod + "\"");
            answer(ToJson(value));
        };
    }

    const Logger* _logger;
    JsonCodec _codec;
    IGuidSource* _guids;
    TransportFactory _transportFactory;
    std::unordered_map<std::string, HandlerFunction> _gameHandlers;
    std::unordered_map<std::string, ReplyFunction> _gameCallbacks;
    std::unique_ptr<INativeApi> _nativeApi;
    engine::Subscription _subscription;
};

} // namespace bridge
