/*
 * Forwards advert requests to the ads service and keeps the ad-on-screen flag up around each one.
 * The awaitable methods hold the logic; the void ones start the same coroutine and leave it to the
 * task runner, so their callers go on at once.
 */
#include "bridge/ads/AdsProvider.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Tasks.h"

namespace bridge
{

engine::Task<InterstitialResult> AdsProvider::ShowInterstitialAsync(std::string position)
{
    SetShowing(true);
    const auto result = co_await _ads.ShowInterstitialAsync(position);
    SetShowing(false);
    co_return result;
}

void AdsProvider::ShowInterstitial(std::string position)
{
    _tasks.Forget(ShowInterstitialAsync(std::move(position)));
}

engine::Task<foundation::RewardedVideoResult> AdsProvider::ShowRewardedAsync(std::string position)
{
    SetShowing(true);
    const auto result = co_await _ads.ShowRewardedAsync(position);
    SetShowing(false);
    co_return foundation::RewardedVideoResult{result.WasShown, result.ShouldReward};
}

void AdsProvider::ShowRewarded(std::string position)
{
    _tasks.Forget(ShowRewardedAsync(std::move(position)));
}

engine::Task<bool> AdsProvider::ShowDelayedInterstitialAsync(std::string position, float timeout,
                                                             std::function<void()> onLoading,
                                                             std::function<void(AdsService::ShowNow)> onReady)
{
    SetShowing(true);
    engine::CompletionSource<bool> shown;
    // Bridges the service's callback to co_await. The lambda holds a copy of the source that
    // shares its state with `shown`, so a result set there wakes the wait below.
    _ads.ShowDelayedInterstitial(position, timeout, std::move(onLoading), std::move(onReady),
                                 [shown](bool wasShown) mutable { shown.TrySetResult(wasShown); });
    const bool wasShown = co_await shown.Wait();
    SetShowing(false);
    co_return wasShown;
}

void AdsProvider::ShowDelayedInterstitial(std::string position, float timeout, std::function<void()> onLoading,
                                          std::function<void(AdsService::ShowNow)> onReady,
                                          std::function<void(bool)> onComplete)
{
    auto flow = ShowDelayedInterstitialAsync(std::move(position), timeout, std::move(onLoading), std::move(onReady));
    _tasks.Forget(Complete(std::move(flow), std::move(onComplete)));
}

// Static and with both parameters by value, so the coroutine's frame owns the flow and the
// callback after the caller has returned. The callback runs once the flag is down again.
engine::Task<> AdsProvider::Complete(engine::Task<bool> flow, std::function<void(bool)> onComplete)
{
    const bool wasShown = co_await flow;
    // Calling an empty std::function throws, so a caller may pass none.
    if (onComplete)
        onComplete(wasShown);
}

void AdsProvider::SetShowing(bool showing)
{
    // Set before the event, so a listener that asks IsAdsShowing already gets the new value. The
    // event goes out on each call, even for an unchanged value.
    _showing = showing;
    _showingChanged.Raise(showing);
}

} // namespace bridge
