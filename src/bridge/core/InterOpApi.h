#pragma once

#include "bridge/core/InterOpCore.h"

#include <initializer_list>

namespace bridge
{

/// The base of the operation families: each turns typed arguments into wire records over the one core.
class InterOpApi
{
public:
    explicit InterOpApi(InterOpCore& interOp) : InterOp(&interOp) {}
    virtual ~InterOpApi() = default;
    InterOpApi(const InterOpApi&) = delete;
    InterOpApi& operator=(const InterOpApi&) = delete;

protected:
    /// A call with a typed reply: the family always listens, and hands the named reply fields to `callback`.
    template <IsRecord Reply, typename... Args, typename... Members>
    void Ask(const std::string& nativeMethod, const InterOpCore::Encoded& data, std::function<void(Args...)> callback,
             Members... members)
    {
        InterOp->CallNative<Reply>(nativeMethod, data,
                                   [callback = std::move(callback), members...](const Reply& reply) {
                                       if (callback)
                                           callback(reply.*members...);
                                   });
    }

    template <IsRecord T>
    [[nodiscard]] InterOpCore::Encoded Encode(const T& data) const
    {
        return InterOp->Codec().EncodeData(data);
    }

    /// Marks the family operation that registers a native request's handler: its name, for the log line, and
    /// the operation.
    struct RegisterHandlerAttribute
    {
        std::string_view name;
        std::function<void()> operation;
    };

    /// Families that answer a native request run this from their constructor: each marked operation once,
    /// announced by its line.
    void RegisterHandlers(std::initializer_list<RegisterHandlerAttribute> marked) const
    {
        for (const auto& handler : marked)
        {
            Log(std::string("register handler: ").append(handler.name));
            handler.operation();
        }
    }
    void Log(std::string_view text) const
    {
        InterOp->BridgeLogger().Debug(std::string("InterOpApi >>> ").append(text));
    }

    InterOpCore* InterOp;
};

} // namespace bridge
