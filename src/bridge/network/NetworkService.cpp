/*
 * Sends JSON requests to the backend and answers each caller with the body or with nothing. A
 * request passes through a chain of callbacks: the base domain is fetched or taken from the cache,
 * the address is built, the common headers are merged in, and the result goes to the HTTP client.
 * One shared Request carries the state along that chain. A check that fails on the way ends it
 * through Fail, before anything is sent.
 */
#include "bridge/network/NetworkService.h"

#include "bridge/network/RequestChecks.h"
#include "engine/services/UrlEscape.h"

#include <algorithm>

namespace bridge
{

namespace
{

bool SameName(std::string_view a, std::string_view b)
{
    // Header names differ only by case in ASCII, where a lower-case letter lies 32 above its
    // capital; other characters compare as they are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

void SetHeader(engine::HttpRequest& request, const std::string& name, const std::string& value)
{
    const auto same =
        std::ranges::find_if(request.headers, [&](const auto& header) { return SameName(header.first, name); });
    // Replacing the value keeps one entry per name. A common header named content-type therefore
    // overrides the default set earlier, under the spelling already there.
    if (same != request.headers.end())
        same->second = value;
    else
        request.headers.emplace_back(name, value);
}

} // namespace

// Owns copies of the endpoint, query and callback, since the answers it waits for may come after
// the caller's arguments are gone. The address and headers start empty and are filled in along the
// way.
struct NetworkService::Request
{
    engine::HttpRequest http;
    Endpoint endpoint;
    Query query;
    TextCallback callback;
};

NetworkService::NetworkService(InterOpNetwork& interOp, engine::IHttp& http, const Logger& logger, engine::Log& log)
    : BaseService(interOp), _http(&http), _logger(&logger), _codec(log)
{
}

void NetworkService::GetBaseDomain(std::function<void(Text)> callback)
{
    // A known domain is answered at once, inside this call; otherwise the callback runs whenever
    // the plug-in answers.
    if (_baseDomain)
        return callback(_baseDomain);
    InterOp->GetBaseDomain([this, callback = std::move(callback)](Text baseDomain) {
        _baseDomain = baseDomain; // an absent answer is kept absent, so the next request asks again
        callback(std::move(baseDomain));
    });
}

void NetworkService::GetCommonHeaders(std::function<void(std::optional<TextMap>)> callback)
{
    InterOp->GetCommonHeaders(std::move(callback));
}

std::string NetworkService::BuildUri(const Text& baseDomain, const Endpoint& endpoint, const Query& query)
{
    auto uri = "https://" + endpoint.GetDomain().Url() + "." + baseDomain.value_or("") + "/" + endpoint.RelativePath();
    return query ? uri + BuildQueryString(*query) : uri;
}

std::string NetworkService::BuildQueryString(const TextMap& query)
{
    std::string text = "?";
    for (const auto& [key, value] : query)
        text += (text.size() > 1 ? "&" : "") + engine::EscapeUrlQuery(key) + "=" + engine::EscapeUrlQuery(value);
    return text;
}

void NetworkService::JsonGet(const Endpoint& endpoint, const Query& query, TextCallback callback)
{
    JsonRequest("GET", endpoint, query, "", std::move(callback));
}

void NetworkService::JsonPost(const Endpoint& endpoint, const std::string& jsonString, TextCallback callback)
{
    JsonRequest("POST", endpoint, std::nullopt, jsonString, std::move(callback));
}

void NetworkService::JsonRequest(const std::string& method, const Endpoint& endpoint, const Query& query,
                                 std::string data, TextCallback callback)
{
    auto request =
        std::make_shared<Request>(Request{{method, "", {}, std::move(data)}, endpoint, query, std::move(callback)});
    GetBaseDomain([this, request](const Text& baseDomain) {
        if (!baseDomain)
            return Fail(*request, "no base domain");
        // The domain is put into the address unescaped, so its form is checked before BuildUri
        // uses it.
        if (!IsHostWithOptionalPort(*baseDomain))
            return Fail(*request, "the base domain is not a host name with an optional port");
        request->http.url = BuildUri(baseDomain, request->endpoint, request->query);
        WithHeaders(request);
    });
}

void NetworkService::WithHeaders(std::shared_ptr<Request> request)
{
    GetCommonHeaders([this, request](const std::optional<TextMap>& commonHeaders) {
        SetHeader(request->http, "Content-Type", "application/json");
        for (const auto& [name, value] : commonHeaders.value_or(TextMap{}))
        {
            // One malformed header ends the whole request. Returning here also keeps Send from
            // running, so the callback is not called twice.
            if (!IsSafeHeader(name, value)) // neither name nor value goes to the log: either may carry a secret
                return Fail(*request, "a common header is not well-formed; nothing was sent");
            SetHeader(request->http, name, value);
        }
        Send(request);
    });
}

void NetworkService::Fail(const Request& request, const std::string& error) const
{
    _logger->Error(error);
    request.callback(std::nullopt);
}

void NetworkService::Send(std::shared_ptr<Request> request)
{
    auto http = request->http;
    // The lambda holds the request, and with it the callback, until the response arrives. It holds
    // _alive weakly, so a pending response does not make the service look alive.
    _http->Send(std::move(http), [alive = std::weak_ptr(_alive), request](engine::HttpResponse response) {
        if (alive.expired()) // the client is gone: the game is shutting down
            return;
        const bool ok = response.result == engine::HttpResult::Success;
        // A failed response gives the caller nullopt, the same answer as Fail but without a log
        // line; a successful empty body is still a present, empty text.
        request->callback(ok ? std::optional(std::move(response.body)) : std::nullopt);
    });
}

} // namespace bridge
