#include "shell/table/TutorialLauncher.h"

#include "bridge/config/RemoteConfig.h"
#include "bridge/services/Facade.h"
#include "engine/async/Tasks.h"
#include "game/controller/GameManager.h"
#include "game/controller/IGameAnalytics.h"
#include "game/model/GameInfo.h"
#include "game/statistics/GameStatistics.h"
#include "game/tutorial/TutorialEventData.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/TutorialWindow.h"
#include "shell/windows/ViewsManager.h"
#include "shell/windows/WindowsManager.h"

#include <utility>

namespace shell
{

void TutorialLauncher::Build(game::TutorialGame::Links links, game::GameManager& manager)
{
    _game = std::make_unique<game::TutorialGame>(links);
    _manager = &manager;
}

/// A tutorial that the remote configuration does not ask for counts as skipped, once.
bool TutorialLauncher::TutorialWanted()
{
    if (_needs.statistics.TutorialShowed.Value())
        return false;
    if (bridge::RemoteConfig(_needs.bridge).Get("onboardingDemonstration", false))
        return true;
    _needs.analytics.SendEvent("Tutorial_Skipped", {}, 0); // unlike the tutorial's own events, no default parameters
    SetTutorialShowed();
    return false;
}

void TutorialLauncher::StartTutorial()
{
    auto eventData =
        std::make_shared<game::TutorialEventData>(std::string(game::TutorialEventData::FirstLaunch), 1,
                                                  foundation::ViewType::MainMenu, _needs.analytics, _needs.clock);
    _needs.windows.GetWindow<TutorialWindow>().SendStartTutorial(std::move(eventData));
    _needs.tasks.Forget(_needs.windows.OpenWindow<TutorialWindow>());
}

/// The record comes first and the deal a frame after the view shows, as for every game.
engine::Task<> TutorialLauncher::PlayTutorial(std::shared_ptr<game::TutorialEventData> eventData)
{
    if (!_manager || !_game)
        co_return;
    _manager->InitializeGameInfo(game::GameSource::tutorial, -1, std::string());
    if (const auto record = _manager->CurrentGame())
        record->tutorialEventData = eventData;
    _game->UpdateTutorialView();
    co_await _needs.views.ShowView(foundation::ViewType::Game);
    co_await _needs.tasks.NextFrame();
    _game->StartTutorialGame(eventData);
}

/// The settings' way in starts at the second stage, the first being the offer the player has already seen.
void TutorialLauncher::PrepareTutorialFromSettings(foundation::ViewType returnTo)
{
    if (!_manager || !_game)
        return;
    _fromSettings = std::make_shared<game::TutorialEventData>(std::string(game::TutorialEventData::Settings), 2,
                                                              returnTo, _needs.analytics, _needs.clock);
    _game->UpdateTutorialView();
    _manager->InitializeGameInfo(game::GameSource::tutorial, -1, std::string());
    if (const auto record = _manager->CurrentGame())
        record->tutorialEventData = _fromSettings;
}

void TutorialLauncher::StartTutorialGame()
{
    if (_game && _fromSettings)
        _game->StartTutorialGame(std::exchange(_fromSettings, nullptr));
}

void TutorialLauncher::SetTutorialShowed()
{
    _needs.statistics.TutorialShowed.Set(true);
}

foundation::ViewType TutorialLauncher::OpenedFrom(const game::GameInfo& gameInfo) const
{
    return gameInfo.tutorialEventData ? gameInfo.tutorialEventData->tutorialOpenFrom() : foundation::ViewType::MainMenu;
}

/// The first tutorial left counts it as seen; one left later reopens the settings it was started from.
void TutorialLauncher::AfterLeaving(const game::GameInfo& gameInfo)
{
    if (!_needs.statistics.TutorialShowed.Value())
        SetTutorialShowed();
    else if (const auto& data = gameInfo.tutorialEventData; data && data->StartedFromSettings() && _needs.settings)
        _needs.settings->Open();
}

bool TutorialLauncher::HasTutorialData(const game::GameInfo& gameInfo) const
{
    return gameInfo.tutorialEventData != nullptr;
}

} // namespace shell
