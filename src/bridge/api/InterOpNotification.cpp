/*
 * Turns the plug-in's permission request into an event whose completion sends the player's choice
 * back as a record.
 */
#include "bridge/api/InterOpNotification.h"

#include "bridge/api/OutgoingRecords.h"

namespace bridge
{

InterOpNotification::InterOpNotification(InterOpCore& interOp) : InterOpApi(interOp)
{
    RegisterHandlers({{"RegisterRequestAuthorizationHandler", [this] { RegisterRequestAuthorizationHandler(); }}});
}

void InterOpNotification::RegisterRequestAuthorizationHandler()
{
    InterOp->RegisterAnswerOnly<RequestAuthorizationDataOut>(
        "Notification.RequestAuthorization", [this](std::function<void(RequestAuthorizationDataOut)> answer) {
            InterOp->BridgeLogger().Debug("Notification.RequestAuthorization");
            // The completion holds its own copy of answer, so it can be called after this handler
            // returns; a subscriber that answers later must copy Completion, because the event
            // arguments are a temporary.
            if (OnRequestAuthorization.HasSubscribers())
                OnRequestAuthorization.Raise({[answer](bool granted) { answer({granted}); }});
        });
}

} // namespace bridge
