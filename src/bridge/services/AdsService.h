#pragma once

#include "bridge/api/InterOpAds.h"
#include "bridge/core/Awaited.h"
#include "bridge/core/IScheduler.h"
#include "bridge/core/ITimeSource.h"
#include "bridge/services/BaseService.h"

namespace bridge
{

struct InterstitialResult
{
    bool WasShown = false;
};

struct RewardedVideoResult
{
    bool WasShown = false;
    bool ShouldReward = false;
};

struct InterstitialStateResult
{
    bool CanBeShown = false;
    Text FailReason; // "noAd" while no ad has loaded yet
};

/// Ads by placement name, and the delayed interstitial that waits for an ad to load.
class AdsService final : public BaseService<InterOpAds>
{
public:
    /// Called by the game when it is ready for the ad to appear.
    using ShowNow = std::function<void()>;

    AdsService(InterOpAds& interOp, IScheduler& scheduler, const ITimeSource& time);

    void GetBannerHeight(std::function<void(float)> callback);
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(const Text& position, std::function<void(InterstitialResult)> callback);
    void ShowRewarded(const Text& reward, std::function<void(RewardedVideoResult)> callback);
    void GetInterstitialState(const Text& position, std::function<void(InterstitialStateResult)> callback);
    void LogInterstitialFail(const Text& position, const Text& reason);
    void LogInterstitialClientSkipped(const Text& position, const Text& clientReason);

    engine::Task<float> GetBannerHeightAsync()
    {
        return Awaited<float>([this](auto done) { GetBannerHeight(std::move(done)); });
    }
    engine::Task<InterstitialResult> ShowInterstitialAsync(const Text& position)
    {
        return Awaited<InterstitialResult>([&](auto done) { ShowInterstitial(position, std::move(done)); });
    }
    engine::Task<RewardedVideoResult> ShowRewardedAsync(const Text& reward)
    {
        return Awaited<RewardedVideoResult>([&](auto done) { ShowRewarded(reward, std::move(done)); });
    }
    engine::Task<InterstitialStateResult> GetInterstitialStateAsync(const Text& position)
    {
        return Awaited<InterstitialStateResult>([&](auto done) { GetInterstitialState(position, std::move(done)); });
    }

    /// Asks for the ad state about once a second until an ad can be shown or `maxLoadTime` seconds have
    /// passed. `onReady` gets the function that shows it; without one the ad is shown at once.
    void ShowDelayedInterstitial(const Text& position, float maxLoadTime, std::function<void()> onLoading,
                                 std::function<void(ShowNow)> onReady, std::function<void(bool wasShown)> onComplete);

private:
    IScheduler* _scheduler;
    const ITimeSource* _time;
};

} // namespace bridge
