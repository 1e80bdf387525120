#pragma once

#include "bridge/api/InterOpAds.h"
#include "bridge/api/InterOpAnalytics.h"
#include "bridge/api/InterOpApp.h"
#include "bridge/api/InterOpExternal.h"
#include "bridge/api/InterOpGDPR.h"
#include "bridge/api/InterOpGame.h"
#include "bridge/api/InterOpIDFA.h"
#include "bridge/api/InterOpNetwork.h"
#include "bridge/api/InterOpNotification.h"
#include "bridge/api/InterOpRateUs.h"
#include "bridge/api/InterOpRemoteConfig.h"
#include "bridge/api/InterOpSupport.h"
#include "bridge/network/NetworkService.h"
#include "bridge/services/AdsService.h"
#include "bridge/services/AnalyticsService.h"
#include "bridge/services/AppService.h"
#include "bridge/services/ExternalService.h"
#include "bridge/services/GDPRService.h"
#include "bridge/services/GameService.h"
#include "bridge/services/IDFAService.h"
#include "bridge/services/NotificationService.h"
#include "bridge/services/RateUsService.h"
#include "bridge/services/RemoteConfigService.h"
#include "bridge/services/SupportService.h"

namespace bridge
{

/// What the bridge is built from; all of it outlives the facade.
struct FacadeServices
{
    const Logger& logger;
    engine::Log& log;
    IGuidSource& guids;
    IScheduler& scheduler;
    const ITimeSource& time;
    engine::IHttp& http;
    InterOpCore::TransportFactory transport;
};

/// The game's one entry to the native plug-in and the backend: the message core, the twelve operation
/// families and one service for each. Nothing is sent until the first call, which opens the channel.
class Facade
{
public:
    explicit Facade(FacadeServices services);
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    [[nodiscard]] AdsService& Ads() { return _ads; }
    [[nodiscard]] AnalyticsService& Analytics() { return _analytics; }
    [[nodiscard]] AppService& App() { return _app; }
    [[nodiscard]] ExternalService& External() { return _external; }
    [[nodiscard]] GameService& Game() { return _game; }
    [[nodiscard]] GDPRService& GDPR() { return _gdpr; }
    [[nodiscard]] IDFAService& IDFA() { return _idfa; }
    [[nodiscard]] NetworkService& Network() { return _network; }
    [[nodiscard]] NotificationService& Notification() { return _notification; }
    [[nodiscard]] RateUsService& RateUs() { return _rateUs; }
    [[nodiscard]] RemoteConfigService& RemoteConfig() { return _remoteConfig; }
    [[nodiscard]] SupportService& Support() { return _support; }

    /// The core, for the plug-in's calls into the game and for tests.
    [[nodiscard]] InterOpCore& Core() { return _core; }

private:
    const Logger* _logger; // set first, so that the facade's line comes before everything it builds
    InterOpCore _core;
    InterOpAds _adsApi{_core};
    AdsService _ads;
    InterOpAnalytics _analyticsApi{_core};
    AnalyticsService _analytics{_analyticsApi};
    InterOpApp _appApi{_core};
    AppService _app{_appApi};
    InterOpExternal _externalApi{_core};
    ExternalService _external{_externalApi};
    InterOpGame _gameApi{_core};
    GameService _game;
    InterOpGDPR _gdprApi{_core};
    GDPRService _gdpr{_gdprApi};
    InterOpIDFA _idfaApi{_core};
    IDFAService _idfa;
    InterOpNetwork _networkApi{_core};
    NetworkService _network;
    InterOpNotification _notificationApi{_core};
    NotificationService _notification;
    InterOpRateUs _rateUsApi{_core};
    RateUsService _rateUs;
    InterOpRemoteConfig _remoteConfigApi{_core};
    RemoteConfigService _remoteConfig;
    InterOpSupport _supportApi{_core};
    SupportService _support{_supportApi};
};

} // namespace bridge
