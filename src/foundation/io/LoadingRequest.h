#pragma once

#include "engine/async/Task.h"
#include "engine/services/IHttp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace foundation
{

/// Whole documents from web addresses, by HTTP GET.
class LoadingRequest
{
public:
    explicit LoadingRequest(engine::IHttp& http) : _http(http) {}

    /// Calls back once the request ends, in any outcome, with its response; at once with null for an empty
    /// address.
    void LoadWebRequest(const std::string& url, std::function<void(const engine::HttpResponse*)> callback);

    /// The body of a successful answer; nothing for an empty address, a failed request or an error status,
    /// so an error page is never taken for the document.
    engine::Task<std::optional<std::vector<std::uint8_t>>> LoadFileBytesAsync(std::string url);
    engine::Task<std::optional<std::string>> LoadFileStringAsync(std::string url);

private:
    engine::IHttp& _http;
};

} // namespace foundation
