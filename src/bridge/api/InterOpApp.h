#pragma once

#include "bridge/api/IncomingRecords.h"
#include "bridge/core/InterOpApi.h"

namespace bridge
{

/// The application: launch, device id and build information.
class InterOpApp final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void GetGDID(std::function<void(Text gdid)> callback);
    void Launch(std::function<void()> callback);
    void GetAppInfo(std::function<void(std::optional<AppInfo>)> callback);
};

} // namespace bridge
