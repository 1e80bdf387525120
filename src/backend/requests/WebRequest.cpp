#include "backend/requests/WebRequest.h"

#include <span>

namespace backend
{

namespace
{

const char* FileName(WebRequest::Request request)
{
    return request == WebRequest::Request::Dailies ? "Dailies.json" : "LevelConfig.json";
}

} // namespace

WebRequest::WebRequest(RequestSettings settings, std::string baseUrl, Device device, engine::IHttp& http,
                       engine::IFiles& files, engine::Log& log)
    : _settings(std::move(settings)),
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
    if (request == Request::Dailies)
        return _baseUrl + _settings.Dailies.value_or("") + "?cursor=2020-01-01&limit=9999&direction=up";
    return _baseUrl + _settings.LevelConfig.value_or("");
}

engine::HttpRequest WebRequest::BuildRequest(Request request) const
{
    const auto& s = _settings;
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
    const auto url = UrlOf(request);
    const auto name = url.substr(url.rfind('/') + 1);
    _http->Send(BuildRequest(request),
                [this, alive = std::weak_ptr(_alive), request, name](engine::HttpResponse response) {
                    if (!alive.expired())
                        OnResponse(request, name, response);
                });
}

void WebRequest::OnResponse(Request request, const std::string& name, const engine::HttpResponse& response)
{
    if (response.result == engine::HttpResult::ProtocolError)
        return _log->Info("{}: HTTP Error: {}", name, response.error);
    if (response.result != engine::HttpResult::Success)
        return _log->Info("{}: Error: {}", name, response.error);
    _log->Info("{}: HTTP Success: : {}", name, response.body);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    if (!_files->Write(FileName(request), std::span(bytes, response.body.size())))
        _log->Warning("{}: the reply could not be stored", name);
}

} // namespace backend
