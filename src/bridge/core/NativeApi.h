#pragma once

#include "bridge/core/INativeApi.h"
#include "bridge/core/Logger.h"
#include "engine/core/Log.h"
#include "engine/services/IJavaBridge.h"

#include <memory>

namespace bridge
{

/// The transport over the engine's Java bridge: one object of the plug-in's proxy class, called with
/// texts, and one game object that implements the plug-in's callback interface.
class NativeApi final : public INativeApi
{
public:
    static constexpr const char* ProxyClass = "com.brindor.zqplugin.PluginProxy";
    static constexpr const char* DelegateInterface = "com.brindor.zqplugin.IZqPluginProxyGameDelegate";

    NativeApi(engine::IJavaBridge& java, const Logger& logger, engine::Log& log);
    ~NativeApi() override;

    [[nodiscard]] engine::Subscription OnInvokeGameMethod(
        std::function<void(const InvokeGameMethodEventArgs&)> handler) override;
    void Setup() override;
    void CallNativeMethod(const std::optional<std::string>& nativeMethod, const std::optional<std::string>& encodedData,
                          const std::optional<std::string>& gameCallbackMethod) override;

    /// An incoming call; the callback object hands the plug-in's calls to it.
    void InvokeGameMethod(const std::string& gameMethod, const std::string& encodedData,
                          const std::string& nativeCallbackMethod);

private:
    class ZQPluginGameDelegate;

    void ZQPluginSetupGameDelegate();
    void ZQPluginCallNativeMethod(const std::optional<std::string>& nativeMethod,
                                  const std::optional<std::string>& encodedData,
                                  const std::optional<std::string>& gameCallbackMethod);
    void Log(std::string_view text) const;

    engine::IJavaBridge* _java;
    const Logger* _logger;
    engine::Log* _log;
    std::unique_ptr<engine::IJavaObject> _zqPlugin;
    std::shared_ptr<ZQPluginGameDelegate> _delegate;
    engine::Event<const InvokeGameMethodEventArgs&> _onInvokeGameMethod;
};

} // namespace bridge
