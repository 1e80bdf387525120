#pragma once

#include "shell/menu/GameView.h"
#include "shell/menu/MainMenuController.h"
#include "shell/windows/EndWindowNeeds.h"

#include <string>

namespace engine
{
class Engine;
class Node;
} // namespace engine

namespace bridge
{
class Facade;
}

namespace foundation
{
class BackButton;
class ThemeBuilders;
} // namespace foundation

namespace game
{
class IInterstitials;
}

namespace shell
{

class InputManager;
struct StartupProgress;

/// The game scene's own composition: the views, the windows' canvas and the two managers, built when the
/// start-up scene loads the game scene. The pieces of the table and of later layers are handed in through
/// `Connections` before start-up ends; a missing one leaves its buttons off.
class GameSceneInstaller
{
public:
    struct Connections
    {
        IGameEntry* game = nullptr;
        game::IInterstitials* interstitialPopup = nullptr;
        game::IInterstitials* ads = nullptr;
        ISettingsWindow* settings = nullptr;
        foundation::AudioProvider* audio = nullptr;
        std::function<void()> backToMenu;
        std::function<void()> updateBoosters;
        std::function<void()> resetCustomization;
    };

    struct Needs
    {
        engine::Engine& engine;
        foundation::ThemeBuilders& theme;
        foundation::BackButton& backButton;
        InputManager& input;
        StartupProgress& progress;
        bridge::Facade* bridge;
    };

    explicit GameSceneInstaller(Needs needs);

    /// Registers the game scene under `name` and the layouts of its views.
    void Register(const std::string& name);

    Connections connections;

    [[nodiscard]] ViewsManager* Views() const { return _views; }
    [[nodiscard]] WindowsManager* Windows() const { return _windows; }

private:
    void Build(engine::Node& root);
    [[nodiscard]] MainMenuController::Needs MenuNeeds() const;
    [[nodiscard]] EndWindowNeeds EndNeeds() const;

    Needs _needs;
    ViewsManager* _views = nullptr;
    WindowsManager* _windows = nullptr;
};

} // namespace shell
