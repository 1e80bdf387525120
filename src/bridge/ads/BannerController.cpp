/*
 * Turns the screens' banner wishes into show and hide calls. Both subscriptions made in Initialize
 * lead to UpdateBannerState, which asks from the top down: an active overlay view hides the banner
 * outright, then the top window may decide, then the active view.
 */
#include "bridge/ads/BannerController.h"

#include "bridge/ads/IBannerScreens.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/AdsService.h"

namespace bridge
{

BannerController::BannerController(IBannerScreens& screens, NativeViewsManager& nativeViewsManager, AdsService& ads)
    : _screens(screens), _nativeViewsManager(nativeViewsManager), _ads(ads)
{
}

void BannerController::Initialize()
{
    _screensChanged = _screens.ScreensChanged().Subscribe([this] { UpdateBannerState(); });
    _overlayChanged =
        _nativeViewsManager.OnUpdateCurrentView.Subscribe([this](NativeViewBase*) { UpdateBannerState(); });
}

void BannerController::UpdateBannerState()
{
    if (_nativeViewsManager.NowActive())
        return _ads.HideBanner();
    // A window that says Ignore falls through: with Ignore here and Show in the view, the view's
    // wish is carried out.
    if (const auto window = _screens.TopWindowBanner(); window && Apply(*window))
        return;
    if (const auto view = _screens.ActiveViewBanner())
        Apply(*view);
}

/// A tutorial game keeps whatever the banner is doing rather than bring one up.
bool BannerController::Apply(foundation::BannerState wish)
{
    if (wish == foundation::BannerState::Hide)
        _ads.HideBanner();
    else if (wish == foundation::BannerState::Show && !_screens.TutorialGame())
        _ads.ShowBanner();
    // A Show held back by a tutorial game still counts as decided, so the view under that window
    // is not asked.
    return wish != foundation::BannerState::Ignore;
}

} // namespace bridge
