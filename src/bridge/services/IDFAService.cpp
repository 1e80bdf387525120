/*
 * Relays the native popup request to the game's own event.
 */
#include "bridge/services/IDFAService.h"

namespace bridge
{

IDFAService::IDFAService(InterOpIDFA& interOp, const Logger& logger) : BaseService(interOp)
{
    Subscribe(logger);
}

void IDFAService::Subscribe(const Logger& logger)
{
    // The handler keeps references to the logger and this service, so both must outlive the
    // subscription.
    _subscription = InterOp->OnShowConsistentPopup.Subscribe([this, &logger](const ShowConsistentPopupEventArgs& args) {
        if (OnShowConsistentPopup.HasSubscribers())
            return OnShowConsistentPopup.Raise(args);
        logger.Error("no handler attached to OnShowConsistentPopup event");
        // Completes the request in the game's place, since no handler will.
        args.Completion();
    });
}

} // namespace bridge
