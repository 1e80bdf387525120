#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Application;
class Graphic;
class Input;
class Scenes;
class Tasks;
class Tweens;
} // namespace engine

namespace foundation
{
class BannerHeight;
}

namespace bridge
{
class Facade;
}

namespace shell
{

struct StartupProgress;

/// What start-up starts besides the splash, each held by its owner. A missing one is skipped: the pieces of
/// later layers join here as they arrive.
struct StartupLoads
{
    /// Started together without awaiting, joined before the splash may go (deal supply, daily deals, the
    /// pending result records).
    std::vector<std::function<engine::Task<>()>> background;
    std::function<void()> startSettings;               // never awaited: its values come when the plug-in answers
    std::function<engine::Task<>()> loadCustomization; // awaited before the game scene is built
    std::function<void()> sendPendingResults;          // in the background, once everything is loaded
    std::function<void()> startMusic;                  // after start-up has been announced
};

/// The start-up scene's one behaviour: the splash, the app's first loads and the game scene, then it removes
/// itself and announces that start-up has finished.
class InitializeScene final : public engine::Component
{
public:
    /// The splash stays at least this long after its fade-in.
    static constexpr double MinimumSplash = 2;
    static constexpr double FadeSeconds = 0.5;

    struct Needs
    {
        engine::Tasks& tasks;
        engine::Tweens& tweens;
        engine::Application& application;
        engine::Input& input;
        engine::Scenes& scenes;
        const engine::FrameTime& time;
        StartupProgress& progress;
        foundation::BannerHeight& bannerHeight;
        bridge::Facade* bridge; // null when the game runs without the plug-in
        std::string gameScene;
    };

    /// The two logos are laid out fully transparent, so that the splash fades them in.
    InitializeScene(engine::Node& node, Needs needs, StartupLoads loads, engine::Graphic& productLogo,
                    engine::Graphic& publisherLogo);

    engine::Task<> InitializeGame();
    engine::Sequence ShowSplash();
    engine::Sequence HideSplash();

protected:
    void Start() override;

private:
    engine::Task<> Launch();
    engine::Task<> ReadBannerHeight();
    std::vector<engine::Task<>> StartBackgroundLoads();
    engine::Task<> LoadCustomization();

    Needs _needs;
    StartupLoads _loads;
    engine::Graphic& _productLogo;
    engine::Graphic& _publisherLogo;
};

} // namespace shell

namespace foundation
{
class ThemeBuilders;
}

namespace shell
{

/// Registers the start-up scene under `name`: the felt, the two logos and the behaviour (in its layout file).
void RegisterStartupScene(engine::Scenes& scenes, const std::string& name, foundation::ThemeBuilders& theme,
                          const InitializeScene::Needs& needs, const StartupLoads& loads);

} // namespace shell
