#include "shell/startup/ProjectInstaller.h"

#include "bridge/core/NativeApi.h"
#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "foundation/screens/BackButton.h"
#include "shell/daily/DailyServices.h"
#include "shell/startup/GameSceneInstaller.h"
#include "shell/startup/InitializeScene.h"
#include "shell/table/ResultUpload.h"

namespace shell
{

ProjectInstaller::ProjectInstaller(engine::Engine& engine, bridge::Logger::Console console)
    : _engine(engine),
      _random(static_cast<std::int32_t>(engine.Services().clock.RandomSeed() & 0x7FFFFFFF)),
      _theme(engine.GetPictures(), engine.GetFonts(), engine.GetTweens(), _random),
      _backButton(KeptBackButton(engine)),
      _input(engine.GetEventSystem(), _backButton),
      _guids(engine.Services().clock.RandomSeed()),
      _bridgeLogger(std::move(console)),
      _bridgeServices(engine.GetTasks(), engine.Services().clock, _guids),
      _bridge({_bridgeLogger, engine.GetLog(), _bridgeServices, _bridgeServices, _bridgeServices,
               engine.Services().http,
               [this] {
                   return std::make_unique<bridge::NativeApi>(_engine.Services().java, _bridgeLogger, _engine.GetLog());
               }}),
      _files(engine.Services().files),
      _dailies(std::make_unique<DailyServices>(_bridge.Network(), _bridgeServices, engine.Services().files,
                                               engine.GetLog())),
      _results(std::make_unique<ResultUpload>(backend::NetworkStats::Services{
          _bridge.Network(), _files, _bridgeServices, _bridgeServices, _bridgeServices, engine.GetLog()})),
      _game(std::make_unique<GameSceneInstaller>(GameSceneInstaller::Needs{
          engine, _theme, _backButton, _input, _progress, &_bridge, &_dailies->Challenge(), _results.get()}))
{
}

ProjectInstaller::~ProjectInstaller() = default;

foundation::BackButton& ProjectInstaller::KeptBackButton(engine::Engine& engine)
{
    auto& node = engine.GetScenes().Kept().Root().AddChild("BackButton");
    return node.AddComponent<foundation::BackButton>(engine.GetInput());
}

void ProjectInstaller::Start()
{
    auto& engine = _engine;
    _startupAnnounced = _progress.onSceneLoaded.Subscribe([this] { _startupFinished = true; });
    _game->Register(GameScene);
    const InitializeScene::Needs needs{engine.GetTasks(),  engine.GetTweens(), engine.App(), engine.GetInput(),
                                       engine.GetScenes(), engine.Time(),      _progress,    _bannerHeight,
                                       &_bridge,           GameScene};
    StartupLoads loads;
    loads.background.emplace_back([this] { return _dailies->Challenge().Initialize(); });
    loads.background.emplace_back([this] { return _results->Initialize(); });
    loads.sendPendingResults = [this] { _results->SendPending(); };
    RegisterStartupScene(engine.GetScenes(), StartupScene, _theme, needs, std::move(loads));
    engine.GetScenes().Load(StartupScene);
}

} // namespace shell
