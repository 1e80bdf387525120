/*
 * Forwards the game's request to the please-wait popup and returns the popup's answer unchanged.
 */
#include "shell/ads/WaitPopupInterstitials.h"

#include "bridge/ads/InterstitialWaitPopup.h"

namespace shell
{

engine::Task<bool> WaitPopupInterstitials::ShowInterstitialAsync(std::string placement)
{
    co_return co_await _popup.ShowInterstitialAsync(std::move(placement));
}

} // namespace shell
