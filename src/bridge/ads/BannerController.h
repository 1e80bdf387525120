#pragma once

#include "engine/core/Event.h"
#include "foundation/screens/BannerState.h"

namespace bridge
{

class AdsService;
class IBannerScreens;
class NativeViewsManager;

/// Shows or hides the plug-in's banner whenever the top-most screen changes, from the banner wish of that
/// screen. It keeps no memory of the banner, so the same request may go out several times in a row.
class BannerController
{
public:
    BannerController(IBannerScreens& screens, NativeViewsManager& nativeViewsManager, AdsService& ads);

    void Initialize();
    void UpdateBannerState();

private:
    /// Answers whether the screen decided; an ignoring screen leaves it to the one below.
    bool Apply(foundation::BannerState wish);

    IBannerScreens& _screens;
    NativeViewsManager& _nativeViewsManager;
    AdsService& _ads;
    engine::Subscription _screensChanged;
    engine::Subscription _overlayChanged;
};

} // namespace bridge
