#include "bridge/core/NativeApi.h"

#include "bridge/core/HeaderMask.h"

#include <fmt/format.h>

namespace bridge
{

/// The game's side of the plug-in's callback interface. It outlives nothing: once the transport is gone,
/// a late call from the plug-in is dropped.
class NativeApi::ZQPluginGameDelegate final : public engine::IJavaInterface
{
public:
    explicit ZQPluginGameDelegate(NativeApi& api) : _api(&api) {}

    [[nodiscard]] std::string InterfaceName() const override { return DelegateInterface; }

    void Invoke(const std::string& method, const std::vector<engine::JavaString>& arguments) override
    {
        if (_api == nullptr || method != "callGameMethod")
            return;
        const auto argument = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : std::nullopt; };
        _api->Log(fmt::format("{}, encodedData: {}, nativeCallbackMethod: {}", argument(0).value_or("null"),
                              MaskForLog(argument(1)), argument(2).value_or("null")));
        _api->InvokeGameMethod(argument(0).value_or(""), argument(1).value_or(""), argument(2).value_or(""));
    }

    void Detach() { _api = nullptr; }

private:
    NativeApi* _api;
};

NativeApi::NativeApi(engine::IJavaBridge& java, const Logger& logger, engine::Log& log)
    : _java(&java), _logger(&logger), _log(&log)
{
}

NativeApi::~NativeApi()
{
    if (_delegate)
        _delegate->Detach();
}

engine::Subscription NativeApi::OnInvokeGameMethod(std::function<void(const InvokeGameMethodEventArgs&)> handler)
{
    return _onInvokeGameMethod.Subscribe(std::move(handler));
}

void NativeApi::Setup()
{
    Log("setting up the game's callback object");
    ZQPluginSetupGameDelegate();
}

void NativeApi::ZQPluginSetupGameDelegate()
{
    if (_delegate)
        _delegate->Detach();
    _delegate = std::make_shared<ZQPluginGameDelegate>(*this);
    try
    {
        _zqPlugin = _java->Create(ProxyClass);
        _zqPlugin->Call("setup", _delegate);
    }
    catch (const engine::JavaError& failure)
    {
        _zqPlugin.reset(); // every later call is dropped, with this line in the error log
        _log->Error("Java bridge: {}", failure.what());
    }
}

void NativeApi::CallNativeMethod(const std::optional<std::string>& nativeMethod,
                                 const std::optional<std::string>& encodedData,
                                 const std::optional<std::string>& gameCallbackMethod)
{
    Log(fmt::format("callNativeMethod `{}` `{}` `{}`", nativeMethod.value_or("null"), MaskForLog(encodedData),
                    gameCallbackMethod.value_or("null")));
    ZQPluginCallNativeMethod(nativeMethod, encodedData, gameCallbackMethod);
}

void NativeApi::ZQPluginCallNativeMethod(const std::optional<std::string>& nativeMethod,
                                         const std::optional<std::string>& encodedData,
                                         const std::optional<std::string>& gameCallbackMethod)
{
    if (!_zqPlugin)
        return _log->Error("Java bridge: no plug-in proxy; {} dropped", nativeMethod.value_or("null"));
    try
    {
        _zqPlugin->Call("callNativeMethod", {nativeMethod, encodedData, gameCallbackMethod});
    }
    catch (const engine::JavaError& failure)
    {
        _log->Error("Java bridge: {}", failure.what());
    }
}

void NativeApi::InvokeGameMethod(const std::string& gameMethod, const std::string& encodedData,
                                 const std::string& nativeCallbackMethod)
{
    Log(fmt::format("invoking callback / handler \"{}\" with native callback: \"{}\" with data: {}", gameMethod,
                    nativeCallbackMethod, MaskForLog(encodedData)));
    _onInvokeGameMethod.Raise({gameMethod, encodedData, nativeCallbackMethod});
}

void NativeApi::Log(std::string_view text) const
{
    _logger->Debug(std::string("NativeApi.android >>> ").append(text));
}

} // namespace bridge
