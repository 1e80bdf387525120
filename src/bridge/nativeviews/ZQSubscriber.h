#pragma once

#include "bridge/api/InterOpNotification.h"
#include "bridge/services/RateUsService.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <memory>

namespace bridge
{

class NativeViewsManager;
class NotificationService;

/// The game's listener for the plug-in's two requests that need the game's own answer: the custom rating
/// prompt, answered with the player's rating or as skipped, and the notification permission, granted at
/// once. Each request gets exactly one answer.
class ZQSubscriber
{
public:
    ZQSubscriber(NativeViewsManager& nativeViewsManager, RateUsService& rateUs, NotificationService& notification)
        : _nativeViewsManager(nativeViewsManager), _rateUs(rateUs), _notification(notification)
    {
    }
    virtual ~ZQSubscriber() = default;
    ZQSubscriber(const ZQSubscriber&) = delete;
    ZQSubscriber& operator=(const ZQSubscriber&) = delete;

    virtual void Initialize();
    virtual void Dispose();

    void OnShowRateUs(const RateUsService::ShowCustomPopupEventArgs& eventArgs);
    static void NotificationOnRequestAuthorization(const RequestAuthorizationEventArgs& eventArgs);

private:
    NativeViewsManager& _nativeViewsManager;
    RateUsService& _rateUs;
    NotificationService& _notification;
    engine::Subscription _showRateUs;
    engine::Subscription _requestAuthorization;
};

} // namespace bridge
