/*
 * Looks up a request kind in one table, builds its URL and device headers from the settings, sends
 * it as a GET and stores the body of a successful reply under the kind's name. The settings are
 * read once, in the constructor, and both downloads that Awake starts use them. Replies come back
 * through a callback, so the two may finish in either order.
 */
#include "backend/requests/WebRequest.h"

#include "bridge/core/JsonCodec.h"

#include <algorithm>
#include <array>
#include <span>

namespace backend
{

namespace
{

using Request = WebRequest::Request;

/// Each kind's name, which names its file, and its path in the settings.
struct Kind
{
    Request request;
    const char* name;
    bridge::Text RequestSettings::*path;
};

constexpr std::array Kinds = {
    Kind{Request::RegisterPushToken, "RegisterPushToken", &RequestSettings::RegisterPushToken},
    Kind{Request::UserInfo, "UserInfo", &RequestSettings::UserInfo},
    Kind{Request::PullConfigForAds, "PullConfigForAds", &RequestSettings::PullConfigForAds},
    Kind{Request::PullConfigForRemote, "PullConfigForRemote", &RequestSettings::PullConfigForRemote},
    Kind{Request::PullConfigForAnalytics, "PullConfigForAnalytics", &RequestSettings::PullConfigForAnalytics},
    Kind{Request::GDPR_ConfigForTCF2_0, "GDPR_ConfigForTCF2_0", &RequestSettings::GDPR_ConfigForTCF2_0},
    Kind{Request::Dailies, "Dailies", &RequestSettings::Dailies},
    Kind{Request::LevelConfig, "LevelConfig", &RequestSettings::LevelConfig},
};

// A new enumerator needs its own row in Kinds, since the search result is dereferenced directly.
const Kind& KindOf(Request request)
{
    return *std::ranges::find(Kinds, request, &Kind::request);
}

} // namespace

RequestSettings RequestSettings::Load(const AppResources& resources, std::string appVersion, engine::Log& log)
{
    const auto text = resources.LoadText(Resource);
    if (!text)
        log.Error("the resource {} is missing", Resource);
    // Decoding runs even without a text, so a missing resource still gives a usable record. The
    // version is filled in afterwards because Fields() does not list it.
    auto settings = bridge::JsonCodec(log).DecodeData<RequestSettings>(text);
    settings.appVersion = std::move(appVersion);
    return settings;
}

// _settings is declared before _device, so Load copies device.appVersion before the device is
// moved from; the member order matters.
WebRequest::WebRequest(const AppResources& resources, std::string baseUrl, Device device, engine::IHttp& http,
                       engine::IFiles& files, engine::Log& log)
    : _settings(RequestSettings::Load(resources, device.appVersion, log)),
      _baseUrl(std::move(baseUrl)),
      _device(std::move(device)),
      _http(&http),
      _files(&files),
      _log(&log)
{
}

void WebRequest::Awake()
{
    SendWebRequest(Request::Dailies);
    SendWebRequest(Request::LevelConfig);
}

std::string WebRequest::UrlOf(Request request) const
{
    // A path absent from the settings counts as empty. Only the two kinds below get the base URL
    // in front; the others use their path as it stands.
    const auto path = (_settings.*KindOf(request).path).value_or("");
    if (request == Request::Dailies)
        return _baseUrl + path + "?cursor=2020-01-01&limit=9999&direction=up";
    return request == Request::LevelConfig ? _baseUrl + path : path;
}

engine::HttpRequest WebRequest::BuildRequest(Request request) const
{
    const auto& s = _settings;
    // The cast avoids integer division: 768 x 1024 gives 0.75, a tablet, while 1080 x 1920 gives
    // 0.5625, a phone.
    const bool tablet = static_cast<double>(_device.screenWidth) / _device.screenHeight > 0.6875;
    return {"GET",
            UrlOf(request),
            {{s.DevicePlatform.value_or(""), s.DevicePlatformAndroid.value_or("")},
             {s.GameIdentificator.value_or(""), s.GameIdentificatorValue.value_or("")},
             {s.ClientAppVersion.value_or(""), _device.appVersion},
             {s.DeviceType.value_or(""), (tablet ? s.DeviceTypeTablet : s.DeviceTypePhone).value_or("")}},
            ""};
}

void WebRequest::SendWebRequest(Request request)
{
    // Used for log lines only, and it keeps the query: a path ending in "/list" logs as
    // "list?cursor=..." for Dailies. Without a slash, rfind gives npos, and adding 1 wraps to 0,
    // the whole URL.
    const auto url = UrlOf(request);
    const auto name = url.substr(url.rfind('/') + 1);
    // The weak token is tested before `this` is used, so a reply that outlives the object is
    // dropped.
    _http->Send(BuildRequest(request),
                [this, alive = std::weak_ptr(_alive), request, name](engine::HttpResponse response) {
                    if (!alive.expired())
                        OnResponse(request, name, response);
                });
}

void WebRequest::OnResponse(Request request, const std::string& name, const engine::HttpResponse& response)
{
    // Both failure branches return before the write, so a file stored earlier stays as it was.
    if (response.result == engine::HttpResult::ProtocolError)
        return _log->Info("{}: HTTP Error: {}", name, response.error);
    if (response.result != engine::HttpResult::Success)
        return _log->Info("{}: Error: {}", name, response.error);
    _log->Info("{}: HTTP Success: : {}", name, response.body);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    if (!_files->Write(std::string(KindOf(request).name) + ".json", std::span(bytes, response.body.size())))
        _log->Warning("{}: the reply could not be stored", name);
}

} // namespace backend
