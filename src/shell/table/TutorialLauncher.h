#pragma once

#include "game/controller/IGameScreens.h"
#include "game/tutorial/TutorialGame.h"
#include "shell/settings/IHowToPlay.h"
#include "shell/windows/IFirstLaunch.h"
#include "shell/windows/ITutorialTable.h"

#include <memory>

namespace engine
{
class IClock;
class Tasks;
} // namespace engine

namespace bridge
{
class Facade;
}

namespace game
{
class GameManager;
class GameStatistics;
class IGameAnalytics;
} // namespace game

namespace shell
{

class ISettingsWindow;
class ViewsManager;
class WindowsManager;

/// The tutorial on the table: the first launch's offer, the game the offer window or the settings start, and
/// the way out of it. It owns the tutorial game, the controller's collaborator.
class TutorialLauncher final : public IFirstLaunch, public ITutorialTable, public IHowToPlay, public game::ITutorialExit
{
public:
    struct Needs
    {
        engine::Tasks& tasks;
        bridge::Facade& bridge;
        game::IGameAnalytics& analytics;
        const engine::IClock& clock;
        WindowsManager& windows;
        ViewsManager& views;
        game::GameStatistics& statistics;
        ISettingsWindow* settings = nullptr; // none: leaving a tutorial opens no settings
    };

    explicit TutorialLauncher(Needs needs) : _needs(needs) {}

    /// Once the table stands: the tutorial game on it, and the game manager that makes its record.
    void Build(game::TutorialGame::Links links, game::GameManager& manager);
    [[nodiscard]] game::TutorialGame* Game() const { return _game.get(); }

    [[nodiscard]] bool TutorialWanted() override;
    void StartTutorial() override;

    engine::Task<> PlayTutorial(std::shared_ptr<game::TutorialEventData> eventData) override;
    void PrepareTutorialFromSettings(foundation::ViewType returnTo) override;
    void StartTutorialGame() override;
    void SetTutorialShowed() override;

    [[nodiscard]] foundation::ViewType OpenedFrom(const game::GameInfo& gameInfo) const override;
    void AfterLeaving(const game::GameInfo& gameInfo) override;
    [[nodiscard]] bool HasTutorialData(const game::GameInfo& gameInfo) const override;

private:
    Needs _needs;
    std::unique_ptr<game::TutorialGame> _game;
    game::GameManager* _manager = nullptr;
    std::shared_ptr<game::TutorialEventData> _fromSettings; // prepared, not yet dealt
};

} // namespace shell
