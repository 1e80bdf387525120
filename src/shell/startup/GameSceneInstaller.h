#pragma once

#include "shell/menu/GameView.h"
#include "shell/menu/MainMenuController.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/windows/EndWindowNeeds.h"
#include "shell/windows/IFirstLaunch.h"

#include <memory>
#include <string>

namespace engine
{
class Engine;
class Node;
} // namespace engine

namespace bridge
{
class Facade;
} // namespace bridge

namespace foundation
{
class BackButton;
class LocalNotificationsManager;
class ScreenEdges;
class ThemeBuilders;
} // namespace foundation

namespace game
{
class IGameResults;
class IInterstitials;
class ILevelConfigSource;
} // namespace game

namespace shell
{

class AdsInstaller;
class CustomizationManager;
class DailyChallenge;
class DailyInstaller;
class SettingsInstaller;
class GameTable;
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
        AdsInstaller* ads;
        game::IGameResults& results;
        game::ILevelConfigSource& levelConfig;
        CustomizationManager* customization;
        SettingsInstaller* settings;
        DailyChallenge* dailies;
        foundation::LocalNotificationsManager& notifications;
        const foundation::ScreenEdges& edges;
    };

    explicit GameSceneInstaller(Needs needs);
    ~GameSceneInstaller();
    GameSceneInstaller(const GameSceneInstaller&) = delete;
    GameSceneInstaller& operator=(const GameSceneInstaller&) = delete;

    /// Registers the game scene under `name` and the layouts of its views.
    void Register(const std::string& name);

    Connections connections;

    [[nodiscard]] ViewsManager* Views() const { return _views; }
    [[nodiscard]] WindowsManager* Windows() const { return _windows; }
    /// The table of the loaded game scene; none before it loads.
    [[nodiscard]] GameTable* Table() const { return _table.get(); }

private:
    void Build(engine::Node& root);
    void BuildFelt(engine::Node& root) const;
    [[nodiscard]] MainMenuController::Needs MenuNeeds() const;
    [[nodiscard]] EndWindowNeeds EndNeeds() const;
    GameView::Needs BuildTable(engine::Node& view);
    [[nodiscard]] SettingsWindow::Needs SettingsNeeds() const;
    void ConnectDaily();

    /// The first screen's choice, answered by the table's tutorial once the table stands.
    class FirstLaunch final : public IFirstLaunch
    {
    public:
        explicit FirstLaunch(const GameSceneInstaller& owner) : _owner(owner) {}
        [[nodiscard]] bool TutorialWanted() override;
        void StartTutorial() override;

    private:
        const GameSceneInstaller& _owner;
    };

    Needs _needs;
    FirstLaunch _firstLaunch{*this};
    ViewsManager* _views = nullptr;
    WindowsManager* _windows = nullptr;
    std::unique_ptr<DailyInstaller> _daily;
    std::unique_ptr<GameTable> _table;
};

} // namespace shell
