#pragma once

#include "game/controller/IInterstitials.h"

namespace bridge
{
class InterstitialWaitPopup;
}

namespace shell
{

/// The start-of-deal interstitial through the please-wait popup, for the menu and the calendar.
class WaitPopupInterstitials final : public game::IInterstitials
{
public:
    explicit WaitPopupInterstitials(bridge::InterstitialWaitPopup& popup) : _popup(popup) {}

    engine::Task<bool> ShowInterstitialAsync(std::string placement) override;

private:
    bridge::InterstitialWaitPopup& _popup;
};

} // namespace shell
