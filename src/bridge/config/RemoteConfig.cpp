/*
 * Builds the reader from the facade by borrowing its configuration service, which must outlive it.
 */
#include "bridge/config/RemoteConfig.h"

#include "bridge/services/Facade.h"

namespace bridge
{

RemoteConfig::RemoteConfig(Facade& bridge) : _service(bridge.RemoteConfig()) {}

} // namespace bridge
