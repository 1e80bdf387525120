/*
 * Looks up a whole number by key in the facade's remote configuration, handing on the caller's
 * default.
 */
#include "shell/table/RemoteNumbers.h"

#include "bridge/services/Facade.h"

#include <string>

namespace shell
{

std::int32_t RemoteNumbers::GetInt(std::string_view key, std::int32_t defaultValue)
{
    return _bridge.RemoteConfig().Get(std::string(key), defaultValue);
}

} // namespace shell
