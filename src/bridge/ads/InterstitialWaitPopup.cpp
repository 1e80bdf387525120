/*
 * Runs the interstitial before a deal, with one notice while it loads and another that announces
 * it. ShowInterstitialAsync either awaits the plain request or starts the delayed one, whose
 * callbacks start coroutines of their own: loading opens a notice, ready replaces it with the
 * announcement and then calls showNow, and completion settles the source the caller awaits. They
 * meet through _isOpened and two member sources: one asks a notice to close, the other reports
 * that it has gone.
 */
#include "bridge/ads/InterstitialWaitPopup.h"

#include "bridge/ads/AdsProvider.h"
#include "bridge/config/RemoteConfig.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/AnalyticsService.h"
#include "engine/async/Tasks.h"
#include "engine/async/WhenAll.h"

#include <algorithm>

namespace bridge
{

engine::Task<bool> InterstitialWaitPopup::ShowInterstitialAsync(std::string position)
{
    engine::CompletionSource<bool> completion;
    const bool display = _needs.remote.Get("interstitialPleaseWaitDisplay", false);
    const auto dealTime =
        std::min(_needs.remote.Get<std::int32_t>("interstitialPleaseWaitTime", 0), MAX_NOTICE_SECONDS);
    const auto adTime =
        std::min(_needs.remote.Get<std::int32_t>("interstitialPleaseWaitAdTime", 1), MAX_NOTICE_SECONDS);
    // One positive time is enough for the delayed road: 0 and 1 take it, 0 and 0 do not. The cap
    // above works only upwards, so 90 becomes 60 while a negative value stays and counts as no
    // time.
    if (!display || (dealTime <= 0 && adTime <= 0))
        co_return (co_await _needs.ads.ShowInterstitialAsync(position)).WasShown;
    TryShowDelayedInterstitialWithPopup(position, completion, dealTime, adTime);
    co_return co_await completion.Wait();
}

/// The delayed road goes to the ads service itself, so the ad-on-screen flag stays down: the music and the
/// clock of the table behind do not change for a deal that has not started yet.
void InterstitialWaitPopup::TryShowDelayedInterstitialWithPopup(const std::string& position,
                                                                engine::CompletionSource<bool> completion, int dealTime,
                                                                int adTime)
{
    _needs.adsService.ShowDelayedInterstitial(
        position, static_cast<float>(dealTime),
        [this, dealTime, adTime] {
            _needs.tasks.Forget(UpdateStateAndShowPopupAsync(State::NewDeal, dealTime, adTime));
        },
        [this, adTime](AdsService::ShowNow showNow) { _needs.tasks.Forget(OnReady(std::move(showNow), adTime)); },
        [this, completion](bool wasShown) { _needs.tasks.Forget(OnComplete(wasShown, completion)); });
}

engine::Task<> InterstitialWaitPopup::OnReady(AdsService::ShowNow showNow, int adTime)
{
    // The loading notice must be gone first, because the announcement reuses the same popup and
    // renews both sources.
    if (_isOpened)
        co_await ClosePopupAsync();
    co_await ShowPopupAsync(State::Ad, adTime);
    // Comes after the announcement has run its time and been hidden. With an adTime of 0 no notice
    // opens and this follows directly.
    showNow();
}

/// Without an advert, a notice still up runs out its own time before the deal starts.
engine::Task<> InterstitialWaitPopup::OnComplete(bool wasShown, engine::CompletionSource<bool> completion)
{
    if (!wasShown && _isOpened)
        co_await WaitClosingWindow();
    // Cleared before the result is handed over, so a flow the caller starts next can report its
    // own notice.
    _isEventSent = false;
    completion.TrySetResult(wasShown);
}

engine::Task<> InterstitialWaitPopup::UpdateStateAndShowPopupAsync(State state, int dealTime, int adTime)
{
    // With no loading time the notice opens as the announcement: a dealTime of 0 and an adTime of
    // 3 give State::Ad for 3 seconds.
    if (dealTime <= 0)
        state = State::Ad;
    co_await ShowPopupAsync(state, state == State::NewDeal ? dealTime : adTime);
}

engine::Task<> InterstitialWaitPopup::ShowPopupAsync(State state, double timeout)
{
    if (timeout <= 0)
        co_return;
    auto& popup = InitPopupAsync();
    // Both sources are renewed for each notice, since a trigger settled by the last one would
    // close this one at once. `shown` is a copy, so this run settles its own source.
    auto shown = _popupShowTcs.emplace();
    _closePopupTriggerTcs = {};
    popup.SetDescriptionText(state);
    _isOpened = true;
    co_await _needs.nativeViews.ShowView(popup);
    SendPopupOpenedEvent();
    co_await engine::WhenAny(_closePopupTriggerTcs.Wait(), _needs.tasks.Delay(timeout));
    co_await _needs.nativeViews.HideActiveViewAsync();
    shown.TrySetResult();
    _isOpened = false;
}

void InterstitialWaitPopup::SendPopupOpenedEvent()
{
    // Loading notice and announcement belong to one flow and are reported as one opening.
    if (_isEventSent)
        return;
    _needs.analytics.PopupOpened("PleaseWait", AnalyticsService::DefaultParameterSet{0});
    _isEventSent = true;
}

PleaseWaitPopup& InterstitialWaitPopup::InitPopupAsync()
{
    if (!_popup)
        _popup = &_needs.nativeViews.GetNativeView<PleaseWaitPopup>();
    return *_popup;
}

engine::Task<> InterstitialWaitPopup::ClosePopupAsync()
{
    // The trigger only wakes ShowPopupAsync, which hides the view itself; the wait below lasts
    // until that is done.
    _closePopupTriggerTcs.TrySetResult();
    co_await WaitClosingWindow();
}

engine::Task<> InterstitialWaitPopup::WaitClosingWindow()
{
    // Empty until the first notice opens; then there is nothing to wait for.
    if (_popupShowTcs)
        co_await _popupShowTcs->Wait();
}

} // namespace bridge
