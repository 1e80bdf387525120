/*
 * Builds the services that need more than their own native interface; the others are set up by
 * their member initializers.
 */
#include "bridge/services/Facade.h"

namespace bridge
{

namespace
{
// Logs inside the first member's initializer, because a line in the constructor body would come
// after every member was built.
const Logger* Announced(const Logger& logger)
{
    logger.Debug("Facade >>> InitServices");
    return &logger;
}
} // namespace

Facade::Facade(FacadeServices services)
    : _logger(Announced(services.logger)),
      _core(services.logger, services.log, services.guids, std::move(services.transport)),
      _ads(_adsApi, services.scheduler, services.time),
      _game(_gameApi, services.time),
      _idfa(_idfaApi, services.logger),
      _network(_networkApi, services.http, services.logger, services.log),
      _notification(_notificationApi, services.logger),
      _rateUs(_rateUsApi, services.logger),
      _remoteConfig(_remoteConfigApi, services.logger)
{
}

} // namespace bridge
