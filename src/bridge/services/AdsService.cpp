/*
 * Passes ad calls from the game to the native interface and packs the loose reply arguments into
 * result structs. The game's callback is moved into the lambda that waits for the reply, so it
 * lives as long as that lambda does. The delayed interstitial is the exception: it runs as a
 * separate object that calls back into this service to poll and to show.
 */
#include "bridge/services/AdsService.h"

#include "bridge/services/DelayedInterstitialIntent.h"

namespace bridge
{

AdsService::AdsService(InterOpAds& interOp, IScheduler& scheduler, const ITimeSource& time)
    : BaseService(interOp), _scheduler(&scheduler), _time(&time)
{
}

void AdsService::GetBannerHeight(std::function<void(float)> callback)
{
    // Handed on as it is, with no wrapper and so no check here for an empty callback.
    InterOp->GetBannerHeight(std::move(callback));
}

void AdsService::ShowBanner()
{
    InterOp->ShowBanner();
}

void AdsService::HideBanner()
{
    InterOp->HideBanner();
}

void AdsService::ShowInterstitial(const Text& position, std::function<void(InterstitialResult)> callback)
{
    InterOp->ShowInterstitial(position, [callback = std::move(callback)](bool wasShown) {
        // An empty callback is allowed: the ad is still requested and its result dropped.
        if (callback)
            callback({wasShown});
    });
}

void AdsService::ShowRewarded(const Text& reward, std::function<void(RewardedVideoResult)> callback)
{
    InterOp->ShowRewarded(reward, [callback = std::move(callback)](bool wasShown, bool shouldReward) {
        if (callback)
            callback({wasShown, shouldReward});
    });
}

void AdsService::GetInterstitialState(const Text& position, std::function<void(InterstitialStateResult)> callback)
{
    InterOp->GetInterstitialState(position, [callback = std::move(callback)](bool canBeShown, Text failReason) {
        if (callback)
            callback({canBeShown, std::move(failReason)});
    });
}

void AdsService::LogInterstitialFail(const Text& position, const Text& reason)
{
    InterOp->LogInterstitialFail(position, reason);
}

void AdsService::LogInterstitialClientSkipped(const Text& position, const Text& clientReason)
{
    InterOp->LogInterstitialClientSkipped(position, clientReason);
}

void AdsService::ShowDelayedInterstitial(const Text& position, float maxLoadTime, std::function<void()> onLoading,
                                         std::function<void(ShowNow)> onReady, std::function<void(bool)> onComplete)
{
    // The braces fill Callbacks by position, so the order must stay loading, ready, complete.
    // Nothing is kept here: the intent holds itself alive, but uses this service, the scheduler
    // and the clock by pointer until it ends.
    DelayedInterstitialIntent::Start(*this, *_scheduler, *_time, position, maxLoadTime,
                                     {std::move(onLoading), std::move(onReady), std::move(onComplete)});
}

} // namespace bridge
