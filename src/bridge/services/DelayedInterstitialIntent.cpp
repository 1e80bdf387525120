/*
 * Polls the ad state until the ad can be shown, fails or runs out of time. Each check leads to
 * showing, failing or a one-second wait before the next check, and the shared pointer captured by
 * every pending callback carries the intent from step to step.
 */
#include "bridge/services/DelayedInterstitialIntent.h"

namespace bridge
{

void DelayedInterstitialIntent::Start(AdsService& ads, IScheduler& scheduler, const ITimeSource& time, Text position,
                                      float maxLoadTime, Callbacks callbacks)
{
    // The intent must already be owned by a shared_ptr when ProcessAdState calls shared_from_this,
    // so polling cannot start in the constructor.
    std::make_shared<DelayedInterstitialIntent>(ads, scheduler, time, std::move(position), maxLoadTime,
                                                std::move(callbacks))
        ->ProcessAdState();
}

DelayedInterstitialIntent::DelayedInterstitialIntent(AdsService& ads, IScheduler& scheduler, const ITimeSource& time,
                                                     Text position, float maxLoadTime, Callbacks callbacks)
    : _ads(&ads),
      _scheduler(&scheduler),
      _time(&time),
      _position(std::move(position)),
      _maxLoadTime(maxLoadTime),
      _callbacks(std::move(callbacks)),
      _startedAt(time.MonotonicSeconds())
{
    if (!_callbacks.onReady)
        _callbacks.onReady = [](const AdsService::ShowNow& showNow) { showNow(); };
}

void DelayedInterstitialIntent::ProcessAdState()
{
    _ads->GetInterstitialState(
        _position, [self = shared_from_this()](const InterstitialStateResult& state) { self->OnState(state); });
}

void DelayedInterstitialIntent::OnState(const InterstitialStateResult& state)
{
    if (state.CanBeShown)
        return OnReady();
    // Only "noAd" is worth waiting on; another reason ends the intent at once.
    if (state.FailReason != "noAd")
        return Fail(state.FailReason);
    // Tested after the state, so an ad found on the last check is still shown. With a limit of 2.5
    // and instant replies, checks at about 0, 1 and 2 seconds wait and the one at 3 fails; a limit
    // of 0 allows a single check.
    if (_time->MonotonicSeconds() - _startedAt >= _maxLoadTime)
        return Fail("noAd");
    WaitForLoad();
}

void DelayedInterstitialIntent::OnReady()
{
    auto shown = std::make_shared<bool>(false); // show-now counts on its first call only
    // Copies of show-now share one flag through the pointer, and each keeps the intent alive while
    // the game holds it.
    _callbacks.onReady([self = shared_from_this(), shown] {
        if (std::exchange(*shown, true))
            return;
        self->_ads->ShowInterstitial(self->_position,
                                     [self](const InterstitialResult& result) { self->Complete(result.WasShown); });
    });
}

void DelayedInterstitialIntent::WaitForLoad()
{
    if (!std::exchange(_loadingReported, true) && _callbacks.onLoading)
        _callbacks.onLoading();
    _scheduler->DelayUnscaled(1.0, [self = shared_from_this()] { self->ProcessAdState(); });
}

void DelayedInterstitialIntent::Fail(const Text& reason)
{
    _ads->LogInterstitialFail(_position, reason);
    Complete(false);
}

void DelayedInterstitialIntent::Complete(bool wasShown)
{
    if (_callbacks.onComplete)
        _callbacks.onComplete(wasShown);
}

} // namespace bridge
