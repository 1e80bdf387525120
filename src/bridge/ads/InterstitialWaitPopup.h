#pragma once

#include "bridge/nativeviews/PleaseWaitPopup.h"
#include "bridge/services/AdsService.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

#include <optional>
#include <string>

namespace engine
{
class Tasks;
}

namespace bridge
{

class AdsProvider;
class AnalyticsService;
class NativeViewsManager;
class RemoteConfig;

/// The interstitial before a new deal. By three remote settings it either asks for the advert at once, or
/// first waits a while for one to load behind a "looking for the best deal" notice, and announces it for a
/// while before it shows. One flow at a time: the callers hold the touch lock while it runs.
class InterstitialWaitPopup
{
public:
    struct Needs
    {
        NativeViewsManager& nativeViews;
        AdsService& adsService;
        AdsProvider& ads;
        const RemoteConfig& remote;
        AnalyticsService& analytics;
        engine::Tasks& tasks;
    };

    explicit InterstitialWaitPopup(Needs needs) : _needs(needs) {}

    /// The longest either notice may stay up, whatever the remote side asks: the menu behind is locked
    /// for as long as it does.
    static constexpr std::int32_t MAX_NOTICE_SECONDS = 60;

    /// Ends when the whole flow has: the advert shown or given up and the notice gone. Answers whether an
    /// advert was shown.
    engine::Task<bool> ShowInterstitialAsync(std::string position);

private:
    using State = PleaseWaitPopup::State;

    void TryShowDelayedInterstitialWithPopup(const std::string& position, engine::CompletionSource<bool> completion,
                                             int dealTime, int adTime);
    engine::Task<> OnReady(AdsService::ShowNow showNow, int adTime);
    engine::Task<> OnComplete(bool wasShown, engine::CompletionSource<bool> completion);
    engine::Task<> UpdateStateAndShowPopupAsync(State state, int dealTime, int adTime);
    engine::Task<> ShowPopupAsync(State state, double timeout);
    void SendPopupOpenedEvent();
    PleaseWaitPopup& InitPopupAsync();
    engine::Task<> ClosePopupAsync();
    engine::Task<> WaitClosingWindow();

    Needs _needs;
    PleaseWaitPopup* _popup = nullptr;
    bool _isOpened = false;
    bool _isEventSent = false;
    engine::CompletionSource<> _closePopupTriggerTcs;
    std::optional<engine::CompletionSource<>> _popupShowTcs;
};

} // namespace bridge
