/*
 * Declares the ad calls the game makes on the plug-in. Queries and full-screen ads take a callback
 * for their outcome, while the banner switches and the log calls give the caller nothing back.
 */
#pragma once

#include "bridge/core/InterOpApi.h"

namespace bridge
{

/// Interstitial, rewarded and banner ads.
class InterOpAds final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void GetBannerHeight(std::function<void(float bannerHeight)> callback);
    void HideBanner();
    void ShowBanner();
    void ShowInterstitial(const Text& position, std::function<void(bool wasShown)> callback);
    // The callback carries two separate flags: grant the reward on shouldReward, not on wasShown.
    void ShowRewarded(const Text& reward, std::function<void(bool wasShown, bool shouldReward)> callback);
    void GetInterstitialState(const Text& position, std::function<void(bool canBeShown, Text failReason)> callback);
    void LogInterstitialFail(const Text& position, const Text& reason);
    void LogInterstitialClientSkipped(const Text& position, const Text& clientReason);
};

} // namespace bridge
