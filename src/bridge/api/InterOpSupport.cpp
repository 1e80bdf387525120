/*
 * Asks whether the help centre is available and opens it; the two calls are independent.
 */
#include "bridge/api/InterOpSupport.h"

#include "bridge/api/IncomingRecords.h"

namespace bridge
{

void InterOpSupport::IsHelpCenterAvailable(std::function<void(bool)> callback)
{
    Ask<IsHelpCenterAvailableDataIn>("Support.IsHelpCenterAvailable", std::nullopt, std::move(callback),
                                     &IsHelpCenterAvailableDataIn::isHelpCenterAvailable);
}

// Availability is not checked here, so a caller that cares asks IsHelpCenterAvailable first.
void InterOpSupport::ShowHelpCenter()
{
    InterOp->CallNativeEmptyReply("Support.ShowHelpCenter", std::nullopt, nullptr);
}

} // namespace bridge
