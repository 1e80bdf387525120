#pragma once

#include "backend/levelconfig/DailyConfigNetworkController.h"
#include "backend/levelconfig/DailyRequestGetController.h"
#include "shell/daily/DailyChallenge.h"

namespace shell
{

/// The daily deals for the whole run: the backend's list with its cache, and the deal source over it.
class DailyServices
{
public:
    DailyServices(bridge::NetworkService& network, bridge::IScheduler& scheduler, engine::IFiles& files,
                  engine::Log& log)
        : _request(network, scheduler), _list(_request, files, scheduler, log)
    {
    }

    [[nodiscard]] DailyChallenge& Challenge() { return _challenge; }

private:
    backend::DailyRequestGetController _request;
    backend::DailyConfigNetworkController _list;
    DailyChallenge _challenge{[this](float timeout, DailyChallenge::DailyList::Completion completion) {
        _list.LoadDataPreferNew(timeout, std::move(completion));
    }};
};

} // namespace shell
