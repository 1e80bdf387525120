#pragma once

#include "bridge/api/InterOpApp.h"
#include "bridge/core/Awaited.h"
#include "bridge/services/BaseService.h"

namespace bridge
{

/// The application: launch (the first call, which opens the channel), device id and build information.
class AppService final : public BaseService<InterOpApp>
{
public:
    using BaseService::BaseService;

    void GetGDID(std::function<void(Text)> callback);
    void Launch(std::function<void()> callback);
    /// Asks until a reply brings the app info; later calls are answered at once from it.
    void GetAppInfo(std::function<void(std::optional<AppInfo>)> callback);

    engine::Task<> LaunchAsync()
    {
        return Awaited([this](auto done) { Launch(std::move(done)); });
    }

private:
    std::optional<AppInfo> _appInfo;
};

} // namespace bridge
