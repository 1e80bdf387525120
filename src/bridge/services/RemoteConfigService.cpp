/*
 * Keeps the last variable map received from the interop and answers typed lookups from it. The Get
 * overloads share one template, Read, which falls back to the caller's default. As an update
 * replaces the map, a key absent from the new one reads as its default again.
 */
#include "bridge/services/RemoteConfigService.h"

#include "bridge/services/RemoteConfigValue.h"

#include <fmt/format.h>

namespace bridge
{

namespace
{

// The second parameter is never read: its type alone selects the overload, which lets Read call
// Convert with the default value.
bool Convert(const Json& value, bool /*kind*/)
{
    return RemoteConfigValue::ToBool(value);
}
std::int32_t Convert(const Json& value, std::int32_t /*kind*/)
{
    return RemoteConfigValue::ToInt(value);
}
std::string Convert(const Json& value, const std::string& /*kind*/)
{
    return RemoteConfigValue::ToText(value);
}

constexpr std::string_view KindName(bool /*kind*/)
{
    return "bool";
}
constexpr std::string_view KindName(std::int32_t /*kind*/)
{
    return "int";
}
constexpr std::string_view KindName(const std::string& /*kind*/)
{
    return "string";
}

} // namespace

RemoteConfigService::RemoteConfigService(InterOpRemoteConfig& interOp, const Logger& logger)
    : BaseService(interOp), _logger(&logger)
{
    _subscription = InterOp->OnUpdate.Subscribe([this](const UpdateEventArgs& update) {
        _logger->Debug("RemoteConfigService.InterOp_OnUpdate");
        Update(update.Variables);
    });
}

bool RemoteConfigService::Get(const std::string& key, bool defaultValue) const
{
    return Read(key, defaultValue);
}

std::int32_t RemoteConfigService::Get(const std::string& key, std::int32_t defaultValue) const
{
    return Read(key, defaultValue);
}

std::string RemoteConfigService::Get(const std::string& key, const std::string& defaultValue) const
{
    return Read(key, defaultValue);
}

void RemoteConfigService::Update(std::optional<AnyMap> variables)
{
    // An empty optional drops the configuration, and lookups return their defaults until the next
    // update.
    _variables = std::move(variables);
}

template <typename T>
T RemoteConfigService::Read(const std::string& key, const T& defaultValue) const
{
    if (!_variables)
        return defaultValue;
    const auto found = _variables->find(key);
    // A JSON null counts as missing for text only. For bool and int it goes on to Convert, which
    // refuses it, so the default is returned after a debug log.
    if (found == _variables->end() || (std::is_same_v<T, std::string> && found->second.is_null()))
        return defaultValue;
    try
    {
        return Convert(found->second, defaultValue);
    }
    catch (const DecodeError& failure)
    {
        _logger->Debug(
            fmt::format(">>> RemoteConfigService::GET<{}>({}, {})", KindName(defaultValue), key, defaultValue));
        _logger->Debug(std::string("EXC: ") + failure.what());
        return defaultValue;
    }
}

} // namespace bridge
