/*
 * Passes each authorization request from the interop object on to this service's own event.
 */
#include "bridge/services/NotificationService.h"

namespace bridge
{

NotificationService::NotificationService(InterOpNotification& interOp, const Logger& logger) : BaseService(interOp)
{
    Subscribe(logger);
}

void NotificationService::Subscribe(const Logger& logger)
{
    _subscription =
        InterOp->OnRequestAuthorization.Subscribe([this, &logger](const RequestAuthorizationEventArgs& args) {
            if (OnRequestAuthorization.HasSubscribers())
                return OnRequestAuthorization.Raise(args);
            logger.Error("no handler attached to OnRequestAuthorization event");
            // The request is answered even with no listener, and the early return above keeps it
            // from being answered here as well.
            args.Completion(false);
        });
}

} // namespace bridge
