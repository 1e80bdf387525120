/*
 * Forwards application calls to the native interface and remembers the app info.
 */
#include "bridge/services/AppService.h"

namespace bridge
{

void AppService::GetGDID(std::function<void(Text)> callback)
{
    InterOp->GetGDID(std::move(callback));
}

void AppService::Launch(std::function<void()> callback)
{
    InterOp->Launch(std::move(callback));
}

void AppService::GetAppInfo(std::function<void(std::optional<AppInfo>)> callback)
{
    if (_appInfo)
        return callback ? callback(*_appInfo) : void();
    InterOp->GetAppInfo([this, callback = std::move(callback)](std::optional<AppInfo> appInfo) {
        // Stored before the callback runs, so a nested call is answered from it; an empty reply
        // leaves the next call to ask again.
        _appInfo = appInfo;
        if (callback)
            callback(std::move(appInfo));
    });
}

} // namespace bridge
