#pragma once

#include "bridge/core/InterOpApi.h"
#include "engine/core/Event.h"

namespace bridge
{

struct RequestAuthorizationEventArgs
{
    std::function<void(bool granted)> Completion;
};

/// The plug-in's request for the player's permission to show notifications.
class InterOpNotification final : public InterOpApi
{
public:
    explicit InterOpNotification(InterOpCore& interOp);

    engine::Event<const RequestAuthorizationEventArgs&> OnRequestAuthorization;

private:
    void RegisterRequestAuthorizationHandler();
};

} // namespace bridge
