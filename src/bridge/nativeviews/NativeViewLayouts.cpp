/*
 * Registers a build function for each overlay view as a scene template, under the same folder and
 * class name that NativeViewsManager::Create asks for. A further view needs its own row in the
 * table, or its creation finds no template. AddNativeViewLayer prepares a root node with a
 * stretched rect and a canvas of its own.
 */
#include "bridge/nativeviews/NativeViewLayouts.h"

#include "bridge/nativeviews/AdBreakPopup.h"
#include "bridge/nativeviews/IdfaCustomPopup.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/nativeviews/NoAdsNativeView.h"
#include "bridge/nativeviews/PleaseWaitPopup.h"
#include "bridge/nativeviews/RateUsNativeView.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

#include <string>

namespace bridge
{

namespace
{
constexpr int NativeViewLayerOrder = 40; // over the windows' layer
}

engine::Canvas& AddNativeViewLayer(engine::Node& root)
{
    root.Rect().Stretch();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(NativeViewLayerOrder);
    return canvas;
}

void RegisterNativeViewLayouts(engine::Scenes& scenes, std::function<NativeViewNeeds()> needs)
{
    using Build = void (*)(engine::Node&, const NativeViewNeeds&);
    const std::pair<std::string_view, Build> layouts[] = {{PleaseWaitPopup::ClassName, BuildPleaseWaitPopup},
                                                          {AdBreakPopup::ClassName, BuildAdBreakPopup},
                                                          {NoAdsNativeView::ClassName, BuildNoAdsNativeView},
                                                          {RateUsNativeView::ClassName, BuildRateUsNativeView},
                                                          {IdfaCustomPopup::ClassName, BuildIdfaCustomPopup}};
    // AdBreakPopup, for one, is registered as "Native Views/AdBreakPopup". The lambda copies needs
    // and calls it only when a view is built, so registration can come before the objects it
    // refers to exist.
    for (const auto& [name, build] : layouts)
        scenes.RegisterTemplate(std::string(NativeViewsManager::ResourceFolder) + std::string(name),
                                [needs, build](engine::Node& root) { build(root, needs()); });
}

} // namespace bridge
