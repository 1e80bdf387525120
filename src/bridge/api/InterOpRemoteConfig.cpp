/*
 * Receives configuration pushes from the plug-in and raises them as an event. The push is one-way,
 * so subscribers have nothing to answer, and nothing is stored here for those who subscribe later.
 */
#include "bridge/api/InterOpRemoteConfig.h"

#include "bridge/api/IncomingRecords.h"

namespace bridge
{

InterOpRemoteConfig::InterOpRemoteConfig(InterOpCore& interOp) : InterOpApi(interOp)
{
    RegisterHandlers({{"RegisterUpdateHandler", [this] { RegisterUpdateHandler(); }}});
}

void InterOpRemoteConfig::RegisterUpdateHandler()
{
    InterOp->RegisterOneWay<UpdateDataIn>("RemoteConfig.Update", [this](const UpdateDataIn& input) {
        InterOp->BridgeLogger().Debug("RemoteConfig.Update");
        if (OnUpdate.HasSubscribers())
            OnUpdate.Raise({input.variables});
    });
}

} // namespace bridge
