/*
 * Runs start-up as one coroutine, InitializeGame, which Start launches and does not await. It
 * fades the logos in, launches the bridge, starts the background loads, and lets them run on while
 * the customization loads, the game scene is added and the banner height is read. Only when the
 * background loads have joined and the minimum splash time has passed do the logos fade out. The
 * component then destroys its own node and raises onSceneLoaded. A null bridge or an empty load
 * function skips its step and the sequence goes on.
 */
#include "shell/startup/InitializeScene.h"

#include "bridge/services/Facade.h"
#include "engine/async/Tasks.h"
#include "engine/async/WhenAll.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/NodeTweens.h"
#include "foundation/ui/BannerArea.h"
#include "shell/windows/StartupProgress.h"

#include <glm/vec3.hpp>

namespace shell
{

namespace
{
constexpr int TargetFrameRate = 60;
constexpr int FramesBeforeSplash = 3;
constexpr float LogoStartScale = 0.2F;
} // namespace

InitializeScene::InitializeScene(engine::Node& node, Needs needs, StartupLoads loads, engine::Graphic& productLogo,
                                 engine::Graphic& publisherLogo)
    : Component(node),
      _needs(std::move(needs)),
      _loads(std::move(loads)),
      _productLogo(productLogo),
      _publisherLogo(publisherLogo)
{
}

void InitializeScene::Start()
{
    _needs.tasks.Forget(InitializeGame());
}

engine::Task<> InitializeScene::InitializeGame()
{
    auto& tasks = _needs.tasks;
    _needs.application.SetTargetFrameRate(TargetFrameRate);
    co_await tasks.DelayFrames(FramesBeforeSplash);
    co_await ShowSplash();
    // Counted from the end of the fade-in, since ShowSplash has been awaited. If the loads take
    // 1.4 s, the rest is 0.6 s; if they take 3 s, the rest is negative and no wait is added.
    const double splashUntil = _needs.time.unscaledTime + MinimumSplash;
    _needs.input.SetMultiTouch(false);
    _needs.application.SetMultiTouch(false);
    co_await Launch();
    auto loads = StartBackgroundLoads();
    co_await LoadCustomization();
    _needs.scenes.LoadAdditive(_needs.gameScene);
    co_await ReadBannerHeight();
    co_await engine::WhenAll(std::move(loads));
    // Set before onSceneLoaded is raised, so its subscribers already find the flag true.
    _needs.progress.sceneLoaded = true;
    if (_loads.sendPendingResults)
        _loads.sendPendingResults();
    if (const double rest = splashUntil - _needs.time.unscaledTime; rest > 0)
        co_await tasks.DelayUnscaled(rest);
    co_await HideSplash();
    auto& progress = _needs.progress;
    // Copied to a local because _loads is a member and is gone after Destroy; progress is a
    // reference to an object outside this component.
    auto startMusic = _loads.startMusic;
    GetNode().Destroy(); // this component goes with its node; only locals are used from here
    progress.onSceneLoaded.Raise();
    if (startMusic)
        startMusic();
}

engine::Sequence InitializeScene::ShowSplash()
{
    auto& tweens = _needs.tweens;
    auto& logoRect = _productLogo.GetNode().Rect();
    auto grow = engine::Scale(tweens, logoRect, 1.0F, FadeSeconds);
    grow.From(glm::vec3(LogoStartScale)).SetEase(engine::Ease::OutBack);
    auto splash = tweens.NewSequence();
    // Join runs the growth alongside the first fade, while the next Append waits for both, so the
    // publisher's logo follows the product's and the whole takes 1 s.
    splash.Append(engine::Fade(tweens, _productLogo, 1, FadeSeconds)).Join(grow);
    splash.Append(engine::Fade(tweens, _publisherLogo, 1, FadeSeconds));
    return splash;
}

engine::Sequence InitializeScene::HideSplash()
{
    auto& tweens = _needs.tweens;
    auto splash = tweens.NewSequence();
    splash.Append(engine::Fade(tweens, _productLogo, 0, FadeSeconds));
    // Joined, not appended: both logos leave together in 0.5 s.
    splash.Join(engine::Fade(tweens, _publisherLogo, 0, FadeSeconds));
    return splash;
}

engine::Task<> InitializeScene::Launch()
{
    if (_needs.bridge)
        co_await _needs.bridge->App().LaunchAsync();
}

std::vector<engine::Task<>> InitializeScene::StartBackgroundLoads()
{
    std::vector<engine::Task<>> loads;
    for (const auto& load : _loads.background)
        loads.push_back(load());
    if (_loads.startSettings)
        _loads.startSettings();
    return loads;
}

engine::Task<> InitializeScene::LoadCustomization()
{
    if (_loads.loadCustomization)
        co_await _loads.loadCustomization();
}

engine::Task<> InitializeScene::ReadBannerHeight()
{
    if (_needs.bridge)
        _needs.bannerHeight.InitializeBannerHeight(co_await _needs.bridge->Ads().GetBannerHeightAsync());
}

} // namespace shell
