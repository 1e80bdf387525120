/*
 * Opens the plug-in's own screens through calls whose reply carries no data.
 */
#include "bridge/api/InterOpExternal.h"

#include "bridge/api/OutgoingRecords.h"

namespace bridge
{

void InterOpExternal::OpenAppReview()
{
    // The null callback means the caller is not told when the review ends.
    InterOp->CallNativeEmptyReply("External.OpenAppReview", std::nullopt, nullptr);
}

void InterOpExternal::OpenWebView(const Text& url, std::function<void()> callback)
{
    InterOp->CallNativeEmptyReply("External.OpenWebView", Encode(OpenWebViewDataOut{url}), std::move(callback));
}

} // namespace bridge
