#pragma once

#include "backend/requests/AppResources.h"
#include "bridge/core/Record.h"
#include "engine/core/Log.h"
#include "engine/services/IFiles.h"
#include "engine/services/IHttp.h"

#include <cstdint>

namespace backend
{

/// The download helper's settings ("WebSettings"): request paths, header names and header values.
struct RequestSettings
{
    static constexpr const char* Resource = "WebSettings";

    bridge::Text RegisterPushToken;
    bridge::Text UserInfo;
    bridge::Text PullConfigForAds;
    bridge::Text PullConfigForRemote;
    bridge::Text PullConfigForAnalytics;
    bridge::Text GDPR_ConfigForTCF2_0;
    bridge::Text Dailies;
    bridge::Text LevelConfig;
    bridge::Text DevicePlatform;
    bridge::Text GameIdentificator;
    bridge::Text ClientAppVersion;
    bridge::Text DeviceType;
    bridge::Text DevicePlatformAndroid;
    bridge::Text DevicePlatformIOS;
    bridge::Text DevicePlatformAmazon;
    bridge::Text GameIdentificatorValue;
    bridge::Text DeviceTypePhone;
    bridge::Text DeviceTypeTablet;
    /// Not part of the resource: the application's version, given when the settings are loaded.
    std::string appVersion;

    [[nodiscard]] const std::string& ClientAppVersionValue() const { return appVersion; }

    /// The resource's settings; empty ones, with an error line, when it is missing or broken.
    static RequestSettings Load(const AppResources& resources, std::string appVersion, engine::Log& log);

    static constexpr auto Fields()
    {
        using S = RequestSettings;
        return std::tuple{bridge::Field("RegisterPushToken", &S::RegisterPushToken),
                          bridge::Field("UserInfo", &S::UserInfo),
                          bridge::Field("PullConfigForAds", &S::PullConfigForAds),
                          bridge::Field("PullConfigForRemote", &S::PullConfigForRemote),
                          bridge::Field("PullConfigForAnalytics", &S::PullConfigForAnalytics),
                          bridge::Field("GDPR_ConfigForTCF2_0", &S::GDPR_ConfigForTCF2_0),
                          bridge::Field("Dailies", &S::Dailies),
                          bridge::Field("LevelConfig", &S::LevelConfig),
                          bridge::Field("DevicePlatform", &S::DevicePlatform),
                          bridge::Field("GameIdentificator", &S::GameIdentificator),
                          bridge::Field("ClientAppVersion", &S::ClientAppVersion),
                          bridge::Field("DeviceType", &S::DeviceType),
                          bridge::Field("DevicePlatformAndroid", &S::DevicePlatformAndroid),
                          bridge::Field("DevicePlatformIOS", &S::DevicePlatformIOS),
                          bridge::Field("DevicePlatformAmazon", &S::DevicePlatformAmazon),
                          bridge::Field("GameIdentificatorValue", &S::GameIdentificatorValue),
                          bridge::Field("DeviceTypePhone", &S::DeviceTypePhone),
                          bridge::Field("DeviceTypeTablet", &S::DeviceTypeTablet)};
    }
};

/// Downloads the daily list and the level configuration straight from the backend and keeps each reply
/// as "Dailies.json" and "LevelConfig.json" in the data folder. Nothing in the game reads them.
class WebRequest
{
public:
    enum class Request : std::int32_t
    {
        RegisterPushToken = 0,
        UserInfo = 2,
        PullConfigForAds = 3,
        PullConfigForRemote = 4,
        PullConfigForAnalytics = 5,
        GDPR_ConfigForTCF2_0 = 6,
        Dailies = 7,
        LevelConfig = 8,
    };

    struct Device
    {
        int screenWidth = 0;
        int screenHeight = 0;
        std::string appVersion;
    };

    /// Reads its settings from the resource "WebSettings".
    WebRequest(const AppResources& resources, std::string baseUrl, Device device, engine::IHttp& http,
               engine::IFiles& files, engine::Log& log);

    /// What the component does when it wakes: both downloads at once.
    void Awake();
    void SendWebRequest(Request request);

    [[nodiscard]] std::string UrlOf(Request request) const;
    [[nodiscard]] const RequestSettings& Settings() const { return _settings; }
    [[nodiscard]] engine::HttpRequest BuildRequest(Request request) const;

private:
    void OnResponse(Request request, const std::string& name, const engine::HttpResponse& response);

    RequestSettings _settings;
    std::string _baseUrl;
    Device _device;
    engine::IHttp* _http;
    engine::IFiles* _files;
    engine::Log* _log;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace backend
