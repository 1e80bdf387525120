#pragma once

#include "bridge/api/InterOpNotification.h"
#include "bridge/core/Logger.h"
#include "bridge/services/BaseService.h"

namespace bridge
{

/// Hands the plug-in's request for the notification permission to the game; without a listener the
/// answer is "not granted".
class NotificationService final : public BaseService<InterOpNotification>
{
public:
    NotificationService(InterOpNotification& interOp, const Logger& logger);

    engine::Event<const RequestAuthorizationEventArgs&> OnRequestAuthorization;

private:
    void Subscribe(const Logger& logger);

    engine::Subscription _subscription;
};

} // namespace bridge
