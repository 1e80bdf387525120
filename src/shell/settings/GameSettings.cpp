/*
 * Reads the app's settings from JSON, keeps the three stored switches and collects facts from the
 * plug-in, some of them for the footer. Initialize starts two callback requests and then awaits
 * two answers in turn; until an answer comes, the footer and the flags show their starting values.
 */
#include "shell/settings/GameSettings.h"

#include "bridge/services/Facade.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace shell
{

AppSettings AppSettings::Parse(const std::optional<std::string>& json)
{
    AppSettings settings;
    // With exceptions off, damaged text gives a discarded value, which is no object, so it takes
    // the same way out as a missing resource.
    const auto parsed = json ? nlohmann::json::parse(*json, nullptr, false) : nlohmann::json();
    if (!parsed.is_object())
        return settings;
    // A key that is absent or not a string leaves the default: a version written as the bare
    // number 2 still shows "1.0.0".
    auto read = [&parsed](const char* key, std::string& into) {
        if (const auto found = parsed.find(key); found != parsed.end() && found->is_string())
            into = found->get<std::string>();
    };
    read("productName", settings.productName);
    read("version", settings.version);
    read("legalNotice", settings.legalNotice);
    read("eulaPage", settings.eulaPage);
    read("privacyPage", settings.privacyPage);
    return settings;
}

GameSettings::GameSettings(engine::IPreferences& preferences, SwitchDefaults defaults, AppSettings app)
    : _music(preferences, "music_settings", defaults.music),
      _sound(preferences, "sound_settings", defaults.sound),
      _vibration(preferences, "vibration_settings", defaults.vibration),
      _app(std::move(app))
{
}

engine::Task<> GameSettings::Initialize(bridge::Facade& bridge)
{
    // Expires with the settings, so each answer checks it before touching a member; it is held as
    // a copy because `this` may be gone by then.
    std::weak_ptr<bool> alive = _alive;
    bridge.App().GetAppInfo([this, alive](std::optional<bridge::AppInfo> info) {
        if (!alive.expired() && info)
            _buildNumber = info->buildNumber.value_or("");
    });
    bridge.App().GetGDID([this, alive](bridge::Text id) {
        if (alive.expired() || !id)
            return;
        UserID = *id;
        OnUserIDUpdated.Raise();
    });
    const bool consent = co_await bridge.GDPR().IsConsentRequiredAsync();
    if (alive.expired())
        co_return;
    IsConsentRequired = consent;
    const bool helpCenter = co_await bridge.Support().IsHelpCenterAvailableAsync();
    if (!alive.expired())
        IsHelpCenterAvailable = helpCenter;
}

std::string GameSettings::GetFooter(int year) const
{
    std::string notice;
    try
    {
        // With the year 2030 "(c) {0}" becomes "(c) 2030"; a notice without a placeholder comes
        // out unchanged.
        notice = fmt::format(fmt::runtime(_app.legalNotice), year);
    }
    catch (const fmt::format_error&)
    {
        notice = _app.legalNotice; // a notice with a stray brace is shown as it is
    }
    return fmt::format("{}\nVersion: {}\nBuild: {}\nUser ID: {}\n{}", _app.productName, _app.version, _buildNumber,
                       UserID, notice);
}

} // namespace shell
