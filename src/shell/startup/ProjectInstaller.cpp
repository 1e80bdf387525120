/*
 * Builds the long-lived objects of the run, wires them together and hands start-up its work as a
 * set of functions. The constructor creates the services and connects the ads to the game and the
 * customization. Start then registers both scenes and loads the start-up scene, whose behaviour
 * later calls the functions made by Loads. When that behaviour raises onSceneLoaded, the
 * subscription made in Start marks start-up as finished, which AtRest depends on.
 */
#include "shell/startup/ProjectInstaller.h"

#include "bridge/core/NativeApi.h"
#include "engine/async/Tasks.h"
#include "engine/core/Engine.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/BackButton.h"
#include "shell/daily/DailyServices.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/InitializeScene.h"
#include "shell/table/GameTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace shell
{

namespace
{

/// The pictures decoded on the workers while the splash shows. The windows and the customization are built the
/// first time they open, and decoding their pictures then would hold up that frame; the table and the calendar
/// are built in the splash's last loading frame, which would otherwise decode theirs one after the other.
bool DecodedBehindTheSplash(std::string_view name)
{
    constexpr std::array<std::string_view, 8> folders{"UI/",    "Icons/", "Gift/",     "Particles/",
                                                      "Piles/", "Stock/", "Calendar/", "Trophies/"};
    constexpr std::array<std::string_view, 3> cardDressing{"Cards/Highlight", "Cards/DropShadow", "Cards/FaceShadow"};
    // Folders match by prefix, the three card pictures only by their full name: "UI/Badge" passes
    // through "UI/", while "Cards/Highlight2" would not pass.
    return std::ranges::any_of(folders, [name](std::string_view folder) { return name.starts_with(folder); }) ||
           std::ranges::find(cardDressing, name) != cardDressing.end();
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here, and
// several take earlier ones: the input needs the back button, the screen edges need the sizes and
// the banner height, and the game needs nearly everything before it. Moving a declaration can
// therefore hand out an object that is not yet built. The mask on the random seed keeps its low 31
// bits, so the cast never gives a negative number: 0xFFFFFFFF becomes 0x7FFFFFFF.
ProjectInstaller::ProjectInstaller(engine::Engine& engine, bridge::Logger::Console console)
    : _engine(engine),
      _random(static_cast<std::int32_t>(engine.Services().clock.RandomSeed() & 0x7FFFFFFF)),
      _theme(engine.GetPictures(), engine.GetFonts(), engine.GetTweens(), _random),
      _backButton(KeptBackButton(engine)),
      _input(engine.GetEventSystem(), _backButton),
      _screenSizes(engine.Services().screen),
      _screenEdges(_screenSizes, _bannerHeight),
      _guids(engine.Services().clock.RandomSeed()),
      _bridgeLogger(std::move(console)),
      _bridgeServices(engine.GetTasks(), engine.Services().clock, _guids),
      _bridge({_bridgeLogger, engine.GetLog(), _bridgeServices, _bridgeServices, _bridgeServices,
               engine.Services().http,
               [this] {
                   // Uses only _engine and _bridgeLogger, both declared before _bridge, so the
                   // function can run as soon as the bridge holds it.
                   return std::make_unique<bridge::NativeApi>(_engine.Services().java, _bridgeLogger, _engine.GetLog());
               }}),
      _adsInstaller({engine, _theme, _backButton, _input, _bridge, _bridgeServices}),
      _files(engine.Services().files),
      _results({_bridge.Network(), _files, _bridgeServices, _bridgeServices, _bridgeServices, engine.GetLog()}),
      _customization(engine, _random, _input, &_bridge),
      _settings(engine, &_bridge),
      _notifications(engine.Services().notifications, engine.Services().clock, engine.App()),
      _dailies(std::make_unique<DailyServices>(_bridge.Network(), _bridgeServices, engine.Services().files,
                                               engine.GetLog())),
      _levelConfig(_bridge.Network(), _bridgeServices, engine.Services().files, engine.GetLog(),
                   std::filesystem::absolute(engine.AssetsFolder() / "Resources")),
      _game(std::make_unique<GameSceneInstaller>(GameSceneInstaller::Needs{
          engine, _theme, _backButton, _input, _progress, &_bridge, &_adsInstaller, _results, _levelConfig.Source(),
          &_customization.Manager(), &_settings, &_dailies->Challenge(), _notifications, _screenEdges}))
{
    _notifications.Initialize();
    _adsInstaller.Initialize();
    // The connections point at objects handed out by _adsInstaller. It is declared before
    // _customization and _game, so it is destroyed after both.
    _game->connections.ads = &_adsInstaller.Interstitials();
    _game->connections.interstitialPopup = &_adsInstaller.WaitPopup();
    _customization.Manager().connections.rewarded = &_adsInstaller.Ads();
    _customization.Manager().connections.noAdsView = &_adsInstaller.NativeViews();
}

// Defined here because the header only forward-declares DailyServices and GameSceneInstaller, and
// their unique_ptrs need the complete types to delete them.
ProjectInstaller::~ProjectInstaller() = default;

// Static, as it runs inside the initialiser list while most members do not exist yet; it needs
// nothing but the engine.
foundation::BackButton& ProjectInstaller::KeptBackButton(engine::Engine& engine)
{
    auto& node = engine.GetScenes().Kept().Root().AddChild("BackButton");
    return node.AddComponent<foundation::BackButton>(engine.GetInput());
}

void ProjectInstaller::Start()
{
    auto& engine = _engine;
    // Subscribed before the scene is loaded, so the announcement cannot come first.
    _startupAnnounced = _progress.onSceneLoaded.Subscribe([this] { _startupFinished = true; });
    _game->connections.settings = &_settings;
    // The game scene must be registered before start-up runs, because InitializeGame adds it by
    // this name.
    _game->Register(GameScene);
    // Filled by position, so the order must follow the fields of Needs. _progress and
    // _bannerHeight belong to this installer and so outlast the start-up node.
    const InitializeScene::Needs needs{engine.GetTasks(),  engine.GetTweens(), engine.App(), engine.GetInput(),
                                       engine.GetScenes(), engine.Time(),      _progress,    _bannerHeight,
                                       &_bridge,           GameScene};
    RegisterStartupScene(engine.GetScenes(), StartupScene, _theme, needs, Loads());
    engine.GetScenes().Load(StartupScene);
}

/// The pending results are read during the splash and sent once everything is loaded; the music starts
/// when the first screen is chosen.
StartupLoads ProjectInstaller::Loads()
{
    // The functions capture this, so the installer must live for as long as the start-up scene may
    // call them.
    StartupLoads loads;
    loads.background.emplace_back([this] { return _levelConfig.Source().Preload(game::LevelConfig::REQUEST_TIMEOUT); });
    loads.background.emplace_back([this] { return _dailies->Challenge().Initialize(); });
    loads.background.emplace_back([this] { return _results.LoadHistory(); });
    loads.sendPendingResults = [this] { _results.SendPending(); };
    loads.loadCustomization = [this] { return LoadCustomization(); };
    loads.startSettings = [this] { _settings.StartSettings(); };
    loads.startMusic = [this] {
        // Table() may give null, and then no music is started here.
        if (auto* table = _game->Table())
            table->Audio().PlayBackgroundMusicIfEnabled();
    };
    return loads;
}

/// The customization's state, then the pictures that the screens would otherwise decode on the main thread.
engine::Task<> ProjectInstaller::LoadCustomization()
{
    auto& manager = _customization.Manager();
    // Awaited first, so the preview pictures are asked for only after the manager has initialised.
    co_await manager.InitializeAsync();
    auto& pictures = _engine.GetPictures();
    auto names = manager.PreviewPictures();
    for (auto& name : pictures.Names())
        if (DecodedBehindTheSplash(name))
            names.push_back(std::move(name));
    co_await pictures.Preload(_engine.GetTasks(), std::move(names));
}

bool ProjectInstaller::AtRest() const
{
    // One running tween or one waiting task is enough to make this false.
    return _startupFinished && _input.Unlocked() && !_engine.Busy() && _engine.GetTweens().Count() == 0 &&
           _engine.GetTasks().Waiting() == 0;
}

} // namespace shell
