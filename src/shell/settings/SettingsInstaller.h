#pragma once

#include "shell/menu/IGameEntry.h"
#include "shell/settings/GameSettings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine
{
class Engine;
}

namespace bridge
{
class Facade;
}

namespace shell
{

class WindowsManager;

/// The settings of the whole run: the switches and device facts, made on first use, and the way to the
/// settings window once the game scene has its window manager.
class SettingsInstaller final : public ISettingsWindow
{
public:
    SettingsInstaller(engine::Engine& engine, bridge::Facade* bridge);

    /// Made at the first call, with the remote defaults as they stand then.
    [[nodiscard]] GameSettings& Settings();
    /// Asks the plug-in for the device facts, without waiting.
    void StartSettings();

    void Connect(WindowsManager* windows) { _windows = windows; }
    void Open() override;

    /// What the web view opens for a page's address: an https address as it is, a page bundled with the game
    /// as its file; nothing for anything else, which could name any program or place.
    [[nodiscard]] static std::optional<std::string> PageAddress(const std::filesystem::path& assets,
                                                                const std::string& address);
    [[nodiscard]] std::optional<std::string> PageAddress(const std::string& address) const;

private:
    engine::Engine& _engine;
    bridge::Facade* _bridge;
    std::unique_ptr<GameSettings> _settings;
    WindowsManager* _windows = nullptr;
};

} // namespace shell
