/*
 * Decides at each deck reset whether to offer an interstitial, and runs the offer. Initialize must
 * come first, as it makes the subscription and sets the pointers the coroutines use. A reset
 * passes three tests, and one that fails logs its reason; after them the coroutine locks touches
 * and requests the advert, and AnnounceAndShow puts up the band once one is ready.
 */
#include "bridge/ads/ShuffleInterstitialTrigger.h"

#include "bridge/ads/AdsProvider.h"
#include "bridge/ads/ITouchLock.h"
#include "bridge/config/RemoteConfig.h"
#include "bridge/core/ITimeSource.h"
#include "bridge/nativeviews/AdBreakPopup.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "engine/async/Tasks.h"

namespace bridge
{

void ShuffleInterstitialTrigger::Initialize(engine::Event<>& deckReset, ITouchLock& inputManager,
                                            NativeViewsManager& nativeViewsManager)
{
    _triggerCount = _needs.remote.Get<std::int32_t>("interstitialGamePlayProgress", 0);
    _cooldownInSeconds = _needs.remote.Get<std::int32_t>("interstitialGamePlayCooldown", 120);
    _inputManager = &inputManager;
    _nativeViewsManager = &nativeViewsManager;
    _lastShowInterstitialTime = std::chrono::local_seconds::min();
    _counter = 0;
    _deckReset = deckReset.Subscribe([this] { OnDeckResetCards(); });
}

/// A negative count from the remote side switches the adverts off like 0 does.
void ShuffleInterstitialTrigger::OnDeckResetCards()
{
    if (_triggerCount <= 0)
        return Skip("Deck_Attempt_Off");
    // Counted before the cooldown test, so resets during a cooldown also bring the count nearer.
    // With a trigger count of 3, the first two are skipped and the third goes on.
    ++_counter;
    if (CoolingDown())
        return Skip("Gameplay_Cooldown");
    if (_counter < _triggerCount)
        return Skip("Deck_Attempt_Skipped");
    _needs.tasks.Forget(ShowShuffleInterstitialAsync(_shufflePosition));
}

bool ShuffleInterstitialTrigger::CoolingDown() const
{
    // The minimum stands for "none shown yet". It is caught here because subtracting it from the
    // current time would overflow.
    if (_lastShowInterstitialTime == std::chrono::local_seconds::min())
        return false;
    // With a cooldown of 120, 119 seconds still block and 120 do not.
    return _needs.time.LocalNow() - _lastShowInterstitialTime < std::chrono::seconds(_cooldownInSeconds);
}

void ShuffleInterstitialTrigger::Skip(const char* reason) const
{
    _needs.adsService.LogInterstitialClientSkipped(_shufflePosition, std::string(reason));
}

/// Play stays locked from the request to the end of the advert, or of the answer that there is none.
engine::Task<> ShuffleInterstitialTrigger::ShowShuffleInterstitialAsync(std::string position)
{
    // Lives in the coroutine's frame, so touches unlock when the coroutine ends, not at its first
    // wait.
    const TouchLockHold hold(*_inputManager);
    const bool shown =
        co_await _needs.ads.ShowDelayedInterstitialAsync(position, 0, nullptr, [this](AdsService::ShowNow showNow) {
            _needs.tasks.Forget(AnnounceAndShow(std::move(showNow)));
        });
    // Stamped after the advert, and only if one was shown; a fruitless offer starts no cooldown.
    if (shown)
        _lastShowInterstitialTime = _needs.time.LocalNow();
}

engine::Task<> ShuffleInterstitialTrigger::AnnounceAndShow(AdsService::ShowNow showNow)
{
    co_await _nativeViewsManager->ShowView<AdBreakPopup>();
    co_await _needs.tasks.Delay(AD_BREAK_DURATION);
    // Called with the band still up; the band is hidden afterwards.
    showNow();
    co_await _nativeViewsManager->HideActiveViewAsync();
}

} // namespace bridge
