#pragma once

#include "bridge/core/InterOpApi.h"

namespace bridge
{

/// The backend's base domain and common request headers, which only the plug-in knows.
class InterOpNetwork final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void GetBaseDomain(std::function<void(Text baseDomain)> callback);
    void GetCommonHeaders(std::function<void(std::optional<TextMap> commonHeaders)> callback);
};

} // namespace bridge
