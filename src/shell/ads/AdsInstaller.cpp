/*
 * Builds the run-wide advert objects and wires them to each other by reference, so the order in
 * which the header declares the members matters: what is referred to comes first. The constructor
 * puts the overlay manager on a node of the kept scene and registers the layouts. Initialize then
 * starts the four parts that need it, and the destructor disposes of two of them.
 */
#include "shell/ads/AdsInstaller.h"

#include "backend/requests/AppResources.h"
#include "bridge/core/EngineServices.h"
#include "bridge/nativeviews/NativeViewLayouts.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/Facade.h"
#include "engine/core/Engine.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

namespace
{
constexpr int NativeViewsCanvasOrder = 30; // over the windows' canvas
}

// KeptNativeViews and LoadIdfaConfig run inside this list and read _needs, so _needs has to stay
// the first member.
AdsInstaller::AdsInstaller(Needs needs)
    : _needs(needs),
      _remote(needs.bridge.RemoteConfig()),
      _ads(needs.bridge.Ads(), needs.engine.GetTasks()),
      _interstitials(_ads),
      _internet(needs.engine.Services().reachability, needs.bridgeServices),
      _nativeViews(KeptNativeViews()),
      _overlays(_nativeViews),
      _waitPopup({_nativeViews, needs.bridge.Ads(), _ads, _remote, needs.bridge.Analytics(), needs.engine.GetTasks()}),
      _waitPopupRoad(_waitPopup),
      _idfa({_nativeViews, needs.bridge.IDFA(), _remote}, LoadIdfaConfig()),
      _subscriber(_nativeViews, needs.bridge.RateUs(), needs.bridge.Notification()),
      _services{_ads, needs.bridge.Ads(), _remote, needs.bridgeServices, _nativeViews, needs.engine.GetTasks()}
{
    RegisterLayouts();
}

AdsInstaller::~AdsInstaller()
{
    // Disposed in the body, while the members they were given are still alive, and in the reverse
    // of their order in Initialize.
    _subscriber.Dispose();
    _idfa.Dispose();
}

void AdsInstaller::Initialize()
{
    _internet.Initialize();
    _nativeViews.Initialize();
    _idfa.Initialize();
    _subscriber.Initialize();
}

std::optional<std::string> AdsInstaller::ActiveOverlay() const
{
    const auto* view = _nativeViews.ActiveView();
    return view ? std::optional(view->GetNode().Name()) : std::nullopt;
}

/// The overlay views' own root canvas, kept across scene loads like the back key, drawn over everything.
bridge::NativeViewsManager& AdsInstaller::KeptNativeViews()
{
    auto& node = _needs.engine.GetScenes().Kept().Root().AddChild("NativeViews");
    node.AddComponent<engine::Canvas>().SetSortingOrder(NativeViewsCanvasOrder);
    node.AddComponent<engine::CanvasScaler>(WindowsManager::DEFAULT_CANVAS_RESOLUTION, 0.0F);
    return node.AddComponent<bridge::NativeViewsManager>(bridge::NativeViewsManager::Needs{
        _needs.engine.GetScenes(), _needs.engine.GetTasks(), _needs.input, _needs.backButton});
}

bridge::IdfaSequenceConfig AdsInstaller::LoadIdfaConfig() const
{
    const backend::AppResources resources(_needs.engine.Services().files, _needs.engine.AssetsFolder() / "Resources");
    // A missing resource reaches Parse as empty text, so the outcome is decided there and not
    // here.
    return bridge::IdfaSequenceConfig::Parse(resources.LoadText(bridge::IdfaStarter::CONFIG_PATH).value_or(""));
}

void AdsInstaller::RegisterLayouts()
{
    // The needs are gathered inside the callable, from the members as they are when it runs. It
    // captures this, so it must not run after the installer is gone.
    bridge::RegisterNativeViewLayouts(_needs.engine.GetScenes(), [this] {
        auto& engine = _needs.engine;
        return bridge::NativeViewNeeds{_needs.theme, engine.GetTweens(),       engine.GetTexts(),      _nativeViews,
                                       _internet,    _needs.bridge.External(), _needs.bridge.Support()};
    });
}

} // namespace shell
