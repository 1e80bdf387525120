#pragma once

#include "bridge/api/InterOpRemoteConfig.h"
#include "bridge/core/Logger.h"
#include "bridge/services/BaseService.h"

#include <cstdint>
#include <string>

namespace bridge
{

/// The latest remote configuration, read by key with a default given at the call site. The default holds
/// until the first update, when the key is missing and when the value does not convert.
class RemoteConfigService final : public BaseService<InterOpRemoteConfig>
{
public:
    RemoteConfigService(InterOpRemoteConfig& interOp, const Logger& logger);

    [[nodiscard]] bool Get(const std::string& key, bool defaultValue) const;
    [[nodiscard]] std::int32_t Get(const std::string& key, std::int32_t defaultValue) const;
    [[nodiscard]] std::string Get(const std::string& key, const std::string& defaultValue) const;
    [[nodiscard]] std::string Get(const std::string& key, const char* defaultValue) const
    {
        return Get(key, std::string(defaultValue));
    }

    /// Replaces the whole map; keys are never merged.
    void Update(std::optional<AnyMap> variables);

private:
    template <typename T>
    T Read(const std::string& key, const T& defaultValue) const;

    const Logger* _logger;
    std::optional<AnyMap> _variables;
    engine::Subscription _subscription;
};

} // namespace bridge
