/*
 * Connects two service events to the game's answers. A rating request is turned into handlers on
 * the rating view, which is then shown; an authorization request is answered with true on the
 * spot. Initialize has to run before either event is heard, and Dispose ends both subscriptions.
 */
#include "bridge/nativeviews/ZQSubscriber.h"

#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/nativeviews/RateUsNativeView.h"
#include "bridge/services/NotificationService.h"

namespace bridge
{

void ZQSubscriber::Initialize()
{
    _showRateUs = _rateUs.OnShowCustomPopup.Subscribe(
        [this](const RateUsService::ShowCustomPopupEventArgs& args) { OnShowRateUs(args); });
    _requestAuthorization = _notification.OnRequestAuthorization.Subscribe(
        [](const RequestAuthorizationEventArgs& args) { NotificationOnRequestAuthorization(args); });
}

void ZQSubscriber::Dispose()
{
    _showRateUs.Reset();
    _requestAuthorization.Reset();
}

/// Fetching the view closes it when it is open, which answers the earlier request as skipped; only then
/// does it take this request's handlers.
void ZQSubscriber::OnShowRateUs(const RateUsService::ShowCustomPopupEventArgs& eventArgs)
{
    auto& view = _nativeViewsManager.GetNativeView<RateUsNativeView>();
    // The handlers run after this method has returned, so they hold their own copy of the
    // completion and nothing of eventArgs or this object. A request without a completion still
    // shows the view.
    auto completion = eventArgs.Completion;
    view.OnClose = [completion] {
        if (completion)
            completion->SetResultSkipped();
    };
    view.OnSubmit = [completion](int stars) {
        if (completion)
            completion->SetResult(stars, false);
    };
    // Both handlers are in place before the view starts to show. The show task is handed to the
    // manager, as this method does not wait for it.
    _nativeViewsManager.Forget(_nativeViewsManager.ShowView(view));
}

void ZQSubscriber::NotificationOnRequestAuthorization(const RequestAuthorizationEventArgs& eventArgs)
{
    if (eventArgs.Completion)
        eventArgs.Completion(true);
}

} // namespace bridge
