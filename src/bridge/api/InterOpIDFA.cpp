/*
 * Passes the plug-in's popup request on to the game as an event, with a completion that sends the
 * empty answer back.
 */
#include "bridge/api/InterOpIDFA.h"

#include "bridge/api/IncomingRecords.h"

namespace bridge
{

InterOpIDFA::InterOpIDFA(InterOpCore& interOp) : InterOpApi(interOp)
{
    RegisterHandlers({{"RegisterShowConsistentPopupHandler", [this] { RegisterShowConsistentPopupHandler(); }}});
}

void InterOpIDFA::RegisterShowConsistentPopupHandler()
{
    // The lambda captures this, so the object must stay alive and in place while the handler is
    // registered.
    InterOp->RegisterEmptyAnswer<ShowConsistentPopupDataIn>(
        "IDFA.ShowConsistentPopup", [this](const ShowConsistentPopupDataIn& input, std::function<void()> completion) {
            InterOp->BridgeLogger().Debug("IDFA.ShowConsistentPopup");
            if (OnShowConsistentPopup.HasSubscribers())
                OnShowConsistentPopup.Raise({input.popupType, std::move(completion)});
        });
}

} // namespace bridge
