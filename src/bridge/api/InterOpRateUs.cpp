/*
 * Carries rating traffic both ways: the game asks about a spot and gets a bool back, and the
 * plug-in asks for the game's own popup through an event. The constructor registers the incoming
 * side.
 */
#include "bridge/api/InterOpRateUs.h"

#include "bridge/api/IncomingRecords.h"
#include "bridge/api/OutgoingRecords.h"

namespace bridge
{

InterOpRateUs::InterOpRateUs(InterOpCore& interOp) : InterOpApi(interOp)
{
    RegisterHandlers({{"RegisterShowCustomPopupHandler", [this] { RegisterShowCustomPopupHandler(); }}});
}

void InterOpRateUs::CanShowPopup(const Text& spot, std::function<void(bool)> callback)
{
    Ask<CanShowPopupDataIn>("RateUs.CanShowPopup", Encode(CanShowPopupDataOut{spot}), std::move(callback),
                            &CanShowPopupDataIn::canShowPopup);
}

void InterOpRateUs::TriggerSpot(const Text& spot, std::function<void(bool)> callback)
{
    // The reply says whether the popup was shown, unlike CanShowPopup, whose reply only says
    // whether it may be.
    Ask<TriggerSpotDataIn>("RateUs.TriggerSpot", Encode(TriggerSpotDataOut{spot}), std::move(callback),
                           &TriggerSpotDataIn::wasShown);
}

void InterOpRateUs::RegisterShowCustomPopupHandler()
{
    InterOp->RegisterAnswerOnly<ShowCustomPopupDataOut>(
        "RateUs.ShowCustomPopup", [this](std::function<void(ShowCustomPopupDataOut)> answer) {
            InterOp->BridgeLogger().Debug("RateUs.ShowCustomPopup");
            if (!OnShowCustomPopup.HasSubscribers())
                return;
            // Copying answer keeps it usable once this handler has returned, since the player
            // rates later than the request arrives.
            OnShowCustomPopup.Raise({[answer](std::optional<std::int32_t> rating, std::optional<bool> leaveFeedback) {
                // Both values stay optional up to the record, so a missing rating is distinct from
                // a rating of 0.
                answer({rating, leaveFeedback});
            }});
        });
}

} // namespace bridge
