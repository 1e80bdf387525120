#pragma once

#include <functional>

namespace engine
{
class Canvas;
class Localization;
class Node;
class Scenes;
class Tweens;
} // namespace engine

namespace foundation
{
class ThemeBuilders;
}

namespace bridge
{

class ExternalService;
class IInternetConnection;
class NativeViewsManager;
class SupportService;

/// What the overlay views' layouts hand the views they make.
struct NativeViewNeeds
{
    foundation::ThemeBuilders& theme;
    engine::Tweens& tweens;
    const engine::Localization& texts;
    NativeViewsManager& manager;
    IInternetConnection& internet;
    ExternalService& external;
    SupportService& support;
};

/// The canvas of an overlay view, drawn above every window; it fills the screen and is off while hidden.
engine::Canvas& AddNativeViewLayer(engine::Node& root);

/// Registers the five overlay views' layouts under "Native Views/" and their class names.
void RegisterNativeViewLayouts(engine::Scenes& scenes, std::function<NativeViewNeeds()> needs);

void BuildPleaseWaitPopup(engine::Node& root, const NativeViewNeeds& needs);
void BuildAdBreakPopup(engine::Node& root, const NativeViewNeeds& needs);
void BuildNoAdsNativeView(engine::Node& root, const NativeViewNeeds& needs);
void BuildRateUsNativeView(engine::Node& root, const NativeViewNeeds& needs);
void BuildIdfaCustomPopup(engine::Node& root, const NativeViewNeeds& needs);

} // namespace bridge
