#pragma once

#include "bridge/services/AdsService.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/audio/IAdsShowing.h"

#include <functional>
#include <string>

namespace engine
{
class Tasks;
}

namespace bridge
{

/// The game's one entry to full-screen adverts by placement name. While a request made here is out, the
/// ad-on-screen flag is up, so the music fades and the game clock stands still; it is one flag, not a count,
/// and each request sets it and clears it in turn.
class AdsProvider final : public foundation::IRewardedAds, public foundation::IAdsShowing
{
public:
    AdsProvider(AdsService& ads, engine::Tasks& tasks) : _ads(ads), _tasks(tasks) {}

    engine::Task<InterstitialResult> ShowInterstitialAsync(std::string position);
    void ShowInterstitial(std::string position);
    engine::Task<foundation::RewardedVideoResult> ShowRewardedAsync(std::string position) override;
    void ShowRewarded(std::string position);

    /// Waits up to `timeout` seconds for an advert to load and answers whether it was shown. The flag is up
    /// from the call, so it covers the wait as well as the advert.
    engine::Task<bool> ShowDelayedInterstitialAsync(std::string position, float timeout,
                                                    std::function<void()> onLoading,
                                                    std::function<void(AdsService::ShowNow)> onReady);
    void ShowDelayedInterstitial(std::string position, float timeout, std::function<void()> onLoading,
                                 std::function<void(AdsService::ShowNow)> onReady,
                                 std::function<void(bool)> onComplete);

    [[nodiscard]] bool IsAdsShowing() const override { return _showing; }
    engine::Event<bool>& AdsShowingChanged() override { return _showingChanged; }

private:
    void SetShowing(bool showing);
    static engine::Task<> Complete(engine::Task<bool> flow, std::function<void(bool)> onComplete);

    AdsService& _ads;
    engine::Tasks& _tasks;
    bool _showing = false;
    engine::Event<bool> _showingChanged;
};

} // namespace bridge
