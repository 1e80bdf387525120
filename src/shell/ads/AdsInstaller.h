#pragma once

#include "backend/requests/InternetConnection.h"
#include "bridge/ads/AdsProvider.h"
#include "bridge/ads/InterstitialWaitPopup.h"
#include "bridge/config/RemoteConfig.h"
#include "bridge/nativeviews/IdfaStarter.h"
#include "bridge/nativeviews/ZQSubscriber.h"
#include "shell/ads/AdsInterstitials.h"
#include "shell/ads/AdsServices.h"
#include "shell/ads/OverlayViewsState.h"
#include "shell/ads/WaitPopupInterstitials.h"

namespace engine
{
class Engine;
}

namespace bridge
{
class EngineServices;
class Facade;
class NativeViewsManager;
} // namespace bridge

namespace foundation
{
class BackButton;
class ThemeBuilders;
} // namespace foundation

namespace shell
{

class InputManager;

/// The run-wide half of the plug-in's glue: the ads provider, the overlay views with their layouts, the
/// please-wait interstitial, the remote configuration, the consent screens and the listener for the
/// plug-in's requests. The composition root owns one and connects the game to it.
class AdsInstaller
{
public:
    struct Needs
    {
        engine::Engine& engine;
        foundation::ThemeBuilders& theme;
        foundation::BackButton& backButton;
        InputManager& input;
        bridge::Facade& bridge;
        bridge::EngineServices& bridgeServices;
    };

    explicit AdsInstaller(Needs needs);
    ~AdsInstaller();
    AdsInstaller(const AdsInstaller&) = delete;
    AdsInstaller& operator=(const AdsInstaller&) = delete;

    /// Subscribes to the plug-in's requests and the back key, and starts the connectivity polls.
    void Initialize();

    [[nodiscard]] const AdsServices& Services() const { return _services; }
    [[nodiscard]] bridge::AdsProvider& Ads() { return _ads; }
    [[nodiscard]] bridge::NativeViewsManager& NativeViews() { return _nativeViews; }
    [[nodiscard]] bridge::RemoteConfig& Remote() { return _remote; }
    [[nodiscard]] game::IInterstitials& Interstitials() { return _interstitials; }
    [[nodiscard]] game::IInterstitials& WaitPopup() { return _waitPopupRoad; }
    [[nodiscard]] const IOverlayViews& Overlays() const { return _overlays; }
    /// The class name of the overlay view on screen, if any.
    [[nodiscard]] std::optional<std::string> ActiveOverlay() const;

private:
    bridge::NativeViewsManager& KeptNativeViews();
    [[nodiscard]] bridge::IdfaSequenceConfig LoadIdfaConfig() const;
    void RegisterLayouts();

    Needs _needs;
    bridge::RemoteConfig _remote;
    bridge::AdsProvider _ads;
    AdsInterstitials _interstitials;
    backend::InternetConnection _internet;
    bridge::NativeViewsManager& _nativeViews;
    OverlayViewsState _overlays;
    bridge::InterstitialWaitPopup _waitPopup;
    WaitPopupInterstitials _waitPopupRoad;
    bridge::IdfaStarter _idfa;
    bridge::ZQSubscriber _subscriber;
    AdsServices _services;
};

} // namespace shell
