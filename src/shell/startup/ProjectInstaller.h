#pragma once

#include "bridge/core/EngineServices.h"
#include "bridge/core/Logger.h"
#include "bridge/services/Facade.h"
#include "engine/async/Task.h"
#include "engine/core/Guid.h"
#include "foundation/collections/SharedRandom.h"
#include "foundation/io/LoadingBinary.h"
#include "foundation/notifications/LocalNotificationsManager.h"
#include "foundation/ui/BannerArea.h"
#include "foundation/ui/ScreenEdges.h"
#include "foundation/ui/ThemeBuilders.h"
#include "shell/ads/AdsInstaller.h"
#include "shell/customization/CustomizationInstaller.h"
#include "shell/settings/SettingsInstaller.h"
#include "shell/startup/ResultUpload.h"
#include "shell/table/LevelConfigSource.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/StartupProgress.h"

#include <memory>

namespace engine
{
class Engine;
}

namespace foundation
{
class BackButton;
}

namespace shell
{

class DailyServices;
class GameSceneInstaller;
struct StartupLoads;

/// The composition root of the whole run: it builds the objects that live as long as the game, in order,
/// registers the scenes and their layouts, and opens the start-up scene. It goes after the engine has shut
/// down, before the engine itself.
class ProjectInstaller
{
public:
    static constexpr const char* StartupScene = "Startup";
    static constexpr const char* GameScene = "Game";

    /// `console`: where the bridge library's own lines go (standard output in the game's window).
    ProjectInstaller(engine::Engine& engine, bridge::Logger::Console console);
    ~ProjectInstaller();
    ProjectInstaller(const ProjectInstaller&) = delete;
    ProjectInstaller& operator=(const ProjectInstaller&) = delete;

    /// Loads the start-up scene, which shows the splash and then builds the game scene.
    void Start();

    [[nodiscard]] InputManager& Input() { return _input; }
    [[nodiscard]] AdsInstaller& Ads() { return _adsInstaller; }
    /// A call of the plug-in into the game, as the transport would deliver it.
    void CallGameFromPlugIn(const std::string& method, const std::string& data, const std::string& callback)
    {
        _bridge.Core().InvokeGameMethod(method, data, callback);
    }
    [[nodiscard]] GameSceneInstaller& Game() { return *_game; }
    [[nodiscard]] ResultUpload& Results() { return _results; }
    [[nodiscard]] CustomizationManager& Customization() { return _customization.Manager(); }
    /// Start-up has been announced: the splash is gone and the first screen chosen.
    [[nodiscard]] bool StartupFinished() const { return _startupFinished; }
    /// Start-up over, input open, and nothing moving, waiting or out: the game stays as it is until a touch, a
    /// clock or an endless decoration moves it.
    [[nodiscard]] bool AtRest() const;

private:
    static foundation::BackButton& KeptBackButton(engine::Engine& engine);
    [[nodiscard]] StartupLoads Loads();
    /// The customization's items, then the pictures of the screens built on their first opening.
    engine::Task<> LoadCustomization();

    engine::Engine& _engine;
    foundation::SharedRandom _random;
    foundation::ThemeBuilders _theme;
    foundation::BackButton& _backButton;
    InputManager _input;
    StartupProgress _progress;
    foundation::BannerHeight _bannerHeight;
    foundation::ScreenSizes _screenSizes;
    foundation::ScreenEdges _screenEdges;
    engine::GuidSource _guids;
    bridge::Logger _bridgeLogger;
    bridge::EngineServices _bridgeServices;
    bridge::Facade _bridge;
    AdsInstaller _adsInstaller;
    foundation::LoadingBinary _files;
    ResultUpload _results;
    CustomizationInstaller _customization;
    SettingsInstaller _settings;
    foundation::LocalNotificationsManager _notifications; // the reminders' one entry for the whole run
    std::unique_ptr<DailyServices> _dailies;
    LevelConfigDownload _levelConfig;
    std::unique_ptr<GameSceneInstaller> _game;
    bool _startupFinished = false;
    engine::Subscription _startupAnnounced;
};

} // namespace shell
