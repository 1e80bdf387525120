/*
 * Turns typed backend calls into JSON requests and typed replies. A GET or POST wraps the caller's
 * typed completion in a text callback, and a POST encodes its body first; both then go to the
 * text-level request methods, and the reply text returns through that callback to be decoded. The
 * awaitable forms only adapt the callback forms. A body that cannot be encoded, an empty reply and
 * undecodable text all reach the caller as the same empty optional.
 */
#pragma once

#include "bridge/api/InterOpNetwork.h"
#include "bridge/core/Awaited.h"
#include "bridge/core/JsonCodec.h"
#include "bridge/core/Logger.h"
#include "bridge/network/Endpoint.h"
#include "bridge/network/InterOpNetworkExtensions.h"
#include "bridge/services/BaseService.h"
#include "engine/services/IHttp.h"

#include <memory>

namespace bridge
{

/// The HTTPS client of the game's backend. Its host and credentials come from the plug-in; each request
/// completes exactly once, with the decoded reply or nothing when anything failed.
class NetworkService final : public BaseService<InterOpNetwork>
{
public:
    using Query = std::optional<TextMap>;
    using TextCallback = std::function<void(std::optional<std::string> response)>;

    NetworkService(InterOpNetwork& interOp, engine::IHttp& http, const Logger& logger, engine::Log& log);

    template <IsRecord ResponseData>
    void Get(const Endpoint& endpoint, const Query& query, std::function<void(std::optional<ResponseData>)> completion)
    {
        JsonGet(endpoint, query, Decoding<ResponseData>(endpoint, std::move(completion)));
    }

    template <IsRecord RequestData, IsRecord ResponseData>
    void Post(const Endpoint& endpoint, const RequestData& requestData,
              std::function<void(std::optional<ResponseData>)> completion)
    {
        // Encoding comes before any request is made, so on failure the completion runs inside this
        // call, before Post returns.
        auto body = _codec.EncodeData(requestData);
        if (!body) // the codec has logged why; the caller sees a failed POST and keeps what it meant to send
            return completion(std::nullopt);
        JsonPost(endpoint, *body, Decoding<ResponseData>(endpoint, std::move(completion)));
    }

    void GetBaseDomain(std::function<void(Text)> callback);
    void GetCommonHeaders(std::function<void(std::optional<TextMap>)> callback);

    template <IsRecord ResponseData>
    engine::Task<std::optional<ResponseData>> GetAsync(const Endpoint& endpoint, const Query& query)
    {
        // The type of `done` is left to Awaited, so ResponseData is named here instead of being
        // deduced from the completion.
        return Awaited<std::optional<ResponseData>>(
            [&](auto done) { Get<ResponseData>(endpoint, query, std::move(done)); });
    }
    template <IsRecord RequestData, IsRecord ResponseData>
    engine::Task<std::optional<ResponseData>> PostAsync(const Endpoint& endpoint, const RequestData& requestData)
    {
        return Awaited<std::optional<ResponseData>>(
            [&](auto done) { Post<RequestData, ResponseData>(endpoint, requestData, std::move(done)); });
    }
    engine::Task<Text> GetBaseDomainAsync()
    {
        return Awaited<Text>([this](auto done) { GetBaseDomain(std::move(done)); });
    }
    /// Asked for every request; nothing is cached.
    engine::Task<std::optional<TextMap>> GetCommonHeadersAsync()
    {
        // Goes straight to the plug-in interface through the extension, not through
        // GetCommonHeaders above.
        return InterOpNetworkExtensions::GetCommonHeadersAsync(*InterOp);
    }
    /// The cached base domain: absent until the plug-in first names one.
    [[nodiscard]] const Text& BaseDomain() const { return _baseDomain; }

    [[nodiscard]] static std::string BuildUri(const Text& baseDomain, const Endpoint& endpoint, const Query& query);
    [[nodiscard]] static std::string BuildQueryString(const TextMap& query);

    void JsonGet(const Endpoint& endpoint, const Query& query, TextCallback callback);
    void JsonPost(const Endpoint& endpoint, const std::string& jsonString, TextCallback callback);
    void JsonRequest(const std::string& method, const Endpoint& endpoint, const Query& query, std::string data,
                     TextCallback callback);

private:
    // Only declared here: a shared_ptr or a reference to an incomplete type is enough for the
    // signatures below.
    struct Request;

    template <IsRecord ResponseData>
    TextCallback Decoding(const Endpoint& endpoint, std::function<void(std::optional<ResponseData>)> completion)
    {
        // The path is captured in place of the endpoint, which the caller may have destroyed by
        // the time the reply arrives. `this` is captured raw for the logger.
        return [this, path = endpoint.RelativePath(),
                completion = std::move(completion)](std::optional<std::string> text) {
            // No text and empty text both count as no reply: they skip the parser and log nothing
            // here.
            if (!text || text->empty())
                return completion(std::nullopt);
            try
            {
                // Decoding fills a default-constructed record, so a throw halfway discards the
                // partly filled one and the caller never sees it.
                auto record = ResponseData{};
                FromJson(JsonCodec::Parse(*text), record);
                completion(std::move(record));
            }
            catch (const std::exception&)
            {
                _logger->Error("Unable to deserialize response from " + path);
                completion(std::nullopt);
            }
        };
    }

    void WithHeaders(std::shared_ptr<Request> request);
    void Send(std::shared_ptr<Request> request);
    void Fail(const Request& request, const std::string& error) const;

    engine::IHttp* _http;
    const Logger* _logger;
    JsonCodec _codec;
    Text _baseDomain;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace bridge
