#pragma once

#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopConfig.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/HeapPolicy.h"
#include "platform/desktop/InterfaceReachability.h"
#include "platform/desktop/JsonPreferences.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/NoVibration.h"
#include "platform/desktop/PluginStandIn.h"
#include "platform/desktop/TtfRasterizer.h"

namespace app
{

/// The desktop services that the window and the driver share, built in the order they depend on each other.
struct DesktopServices
{
    /// `onDesktop`: whether reminders are shown on the desktop (not from the driver).
    DesktopServices(const std::filesystem::path& dataDir, const std::filesystem::path& assets,
                    const platform::desktop::DesktopConfig& config, engine::Log& log, bool onDesktop)
        : files(dataDir, log),
          preferences(files, log),
          http(config.caFile),
          audio(assets, log),
          notifications(log, onDesktop, assets / "Pictures" / "Brand"),
          text(assets)
    {
    }

    platform::desktop::HeapPolicy heap; // first: the pictures decoded from here on give their memory back
    platform::desktop::DiskFiles files;
    platform::desktop::JsonPreferences preferences;
    platform::desktop::CurlHttp http;
    platform::desktop::InterfaceReachability reachability;
    platform::desktop::MixerAudio audio;
    platform::desktop::NoVibration vibration;
    platform::desktop::DesktopNotifications notifications;
    platform::desktop::DesktopJavaBridge java;
    platform::desktop::TtfRasterizer text;

    /// Hosts the stand-in for the publisher's plug-in under its class name; it answers on the engine's frames.
    void HostPlugIn(const platform::desktop::DesktopConfig& config, engine::Tasks& tasks, engine::Log& log,
                    platform::desktop::PluginStandIn::OpenUrl openUrl)
    {
        java.Register(platform::desktop::PluginStandIn::ClassName, [&config, &tasks, &log, openUrl] {
            return std::make_unique<platform::desktop::PluginStandIn>(config, PlugInIdentity(), tasks, log, openUrl);
        });
    }

    static platform::desktop::PluginStandIn::Identity PlugInIdentity() { return {"desktop", "1", "1.0.0"}; }
};

} // namespace app
