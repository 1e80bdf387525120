#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "foundation/audio/ISettingsSwitches.h"
#include "foundation/prefs/PrefsBool.h"

#include <functional>
#include <optional>
#include <string>

namespace bridge
{
class Facade;
}

namespace shell
{

/// The app's own settings, from the resource "AppSettings".
struct AppSettings
{
    std::string productName = "Quorendil Solitaire";
    std::string version = "1.0.0";
    std::string legalNotice; // "{0}" is the current year
    std::string eulaPage;    // an https address, or a page bundled with the game
    std::string privacyPage;

    /// The defaults for a missing or damaged resource, and for each missing key.
    static AppSettings Parse(const std::optional<std::string>& json);
};

/// The first values of the three switches, from the remote configuration as it stands when the settings
/// are made; a stored value always wins.
struct SwitchDefaults
{
    bool music = false;
    bool sound = true;
    bool vibration = false;
};

/// The player's music, sound and vibration switches and the facts about the app and device that the settings
/// window shows, which arrive from the plug-in after start-up.
class GameSettings final : public foundation::ISettingsSwitches
{
public:
    GameSettings(engine::IPreferences& preferences, SwitchDefaults defaults, AppSettings app);

    /// Asks the plug-in for the build, the device id, consent and the help centre; never awaited.
    engine::Task<> Initialize(bridge::Facade& bridge);

    foundation::PrefsBool& Music() override { return _music; }
    foundation::PrefsBool& Sound() override { return _sound; }
    foundation::PrefsBool& Vibration() override { return _vibration; }

    /// Product, version, build, user id and the legal notice of `year`, one a line.
    [[nodiscard]] std::string GetFooter(int year) const;
    [[nodiscard]] const AppSettings& App() const { return _app; }

    std::string UserID = "-";
    bool IsConsentRequired = false;
    bool IsHelpCenterAvailable = false;
    engine::Event<> OnUserIDUpdated;

private:
    foundation::PrefsBool _music;
    foundation::PrefsBool _sound;
    foundation::PrefsBool _vibration;
    AppSettings _app;
    std::string _buildNumber;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // the plug-in may answer after the settings go
};

} // namespace shell
