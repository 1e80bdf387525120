/*
 * Makes the run's settings on first use, starts the plug-in's queries, opens the settings window
 * and turns page addresses into what the web view loads. StartSettings makes the settings if
 * nothing did before; Open does nothing until Connect has supplied a window manager.
 */
#include "shell/settings/SettingsInstaller.h"

#include "backend/requests/AppResources.h"
#include "bridge/config/RemoteConfig.h"
#include "bridge/services/Facade.h"
#include "engine/async/Tasks.h"
#include "engine/core/Engine.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/windows/WindowsManager.h"

namespace shell
{

SettingsInstaller::SettingsInstaller(engine::Engine& engine, bridge::Facade* bridge) : _engine(engine), _bridge(bridge)
{
}

GameSettings& SettingsInstaller::Settings()
{
    if (_settings)
        return *_settings;
    // These built-in values stand when there is no plug-in; otherwise each is handed over as the
    // default for its remote key.
    SwitchDefaults defaults;
    if (_bridge)
    {
        const bridge::RemoteConfig remote(*_bridge);
        defaults = {remote.Get("settingsMusicDefault", defaults.music),
                    remote.Get("settingsSoundsDefault", defaults.sound),
                    remote.Get("settingsVibrationDefault", defaults.vibration)};
    }
    const backend::AppResources resources(_engine.Services().files,
                                          std::filesystem::absolute(_engine.AssetsFolder() / "Resources"));
    _settings = std::make_unique<GameSettings>(_engine.Services().preferences, defaults,
                                               AppSettings::Parse(resources.LoadText("AppSettings")));
    return *_settings;
}

void SettingsInstaller::StartSettings()
{
    auto& settings = Settings();
    if (_bridge)
        _engine.GetTasks().Forget(settings.Initialize(*_bridge));
}

void SettingsInstaller::Open()
{
    if (_windows)
        _engine.GetTasks().Forget(_windows->OpenWindow<SettingsWindow>());
}

std::optional<std::string> SettingsInstaller::PageAddress(const std::filesystem::path& assets,
                                                          const std::string& address)
{
    // An https address with a space, quote, angle bracket, backslash, tab or line break falls
    // through to the checks below, which refuse it for not starting with "Pages/".
    if (address.starts_with("https://") && address.find_first_of(" \"'<>\\\n\r\t") == std::string::npos)
        return address;
    const std::filesystem::path relative(address);
    // Two dots are refused wherever they stand, so "Pages/a..b.html" gives nothing, just as
    // "Pages/../x" does.
    if (address.empty() || relative.is_absolute() || address.find("..") != std::string::npos ||
        !address.starts_with("Pages/"))
        return std::nullopt;
    const auto file = std::filesystem::absolute(assets / relative);
    // With an error code the check answers false instead of throwing, so a path that can't be
    // examined gives nothing, like a missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    return "file://" + file.string();
}

std::optional<std::string> SettingsInstaller::PageAddress(const std::string& address) const
{
    return PageAddress(_engine.AssetsFolder(), address);
}

} // namespace shell
