/*
 * Asks the plug-in about the application; no request here carries a payload, hence the nullopt.
 */
#include "bridge/api/InterOpApp.h"

namespace bridge
{

void InterOpApp::GetGDID(std::function<void(Text)> callback)
{
    // The member pointer picks the one reply field that is handed to the callback.
    Ask<GetGDIDDataIn>("App.GetGDID", std::nullopt, std::move(callback), &GetGDIDDataIn::gdid);
}

void InterOpApp::Launch(std::function<void()> callback)
{
    InterOp->CallNativeEmptyReply("App.Launch", std::nullopt, std::move(callback));
}

void InterOpApp::GetAppInfo(std::function<void(std::optional<AppInfo>)> callback)
{
    Ask<GetAppInfoDataIn>("App.GetAppInfo", std::nullopt, std::move(callback), &GetAppInfoDataIn::appInfo);
}

} // namespace bridge
