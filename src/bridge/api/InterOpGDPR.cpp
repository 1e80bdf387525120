/*
 * Asks whether consent is needed and reopens the consent choice, both without a payload.
 */
#include "bridge/api/InterOpGDPR.h"

#include "bridge/api/IncomingRecords.h"

namespace bridge
{

void InterOpGDPR::IsConsentRequired(std::function<void(bool)> callback)
{
    Ask<IsConsentRequiredDataIn>("GDPR.IsConsentRequired", std::nullopt, std::move(callback),
                                 &IsConsentRequiredDataIn::isConsentRequired);
}

void InterOpGDPR::ReviseConsent()
{
    // No callback is passed, so the caller gets no notice of completion.
    InterOp->CallNativeEmptyReply("GDPR.ReviseConsent", std::nullopt, nullptr);
}

} // namespace bridge
