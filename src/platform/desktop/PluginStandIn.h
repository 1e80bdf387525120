#pragma once

#include "engine/async/Tasks.h"
#include "engine/services/IJavaBridge.h"
#include "platform/desktop/DesktopConfig.h"

#include <memory>

namespace platform::desktop
{

/// The desktop's stand-in for the publisher's plug-in, registered under the plug-in's class name. It
/// answers every operation on a later frame as `config.json` says, sends the remote configuration
/// before it answers the launch, and sends no analytics anywhere.
class PluginStandIn final : public engine::IJavaObject
{
public:
    static constexpr const char* ClassName = "com.brindor.zqplugin.PluginProxy";

    struct Identity
    {
        std::string deviceId;
        std::string buildNumber;
        std::string versionNumber;
    };
    /// Opens a page in the player's browser.
    using OpenUrl = std::function<void(const std::string& url)>;

    PluginStandIn(const DesktopConfig& config, Identity identity, engine::Tasks& tasks, engine::Log& log,
                  OpenUrl openUrl);
    ~PluginStandIn() override;

    void Call(const std::string& method, const std::vector<engine::JavaString>& arguments) override;
    void Call(const std::string& method, std::shared_ptr<engine::IJavaInterface> implementation) override;

    /// The plug-in's own requests to the game; each answer comes back as a call named after the request.
    void SendRemoteConfig();
    void RequestConsentScreens(const std::string& popupType);
    void RequestNotificationPermission();
    void RequestRating();
    /// Any call into the game, as the driver's `native` command makes it.
    void CallGame(const std::string& method, const std::optional<std::string>& data, const std::string& callback);

private:
    class Channel;

    std::shared_ptr<Channel> _channel;
};

} // namespace platform::desktop
