#pragma once

#include "bridge/core/InterOpCore.h"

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

    /// Families that answer a native request register it in their constructor, announced by this line.
    void LogRegister(std::string_view handlerName) const { Log(std::string("register handler: ").append(handlerName)); }
    void Log(std::string_view text) const { InterOp->Log(std::string("InterOpApi >>> ").append(text)); }

    InterOpCore* InterOp;
};

} // namespace bridge
