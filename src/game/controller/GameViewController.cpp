/*
 * Fills the texts of the game screen's top bar from the running record and takes the player out of
 * a game. `Start` ties the buttons and the game controller's change event to the handlers, so
 * every change raised there rewrites the four texts. Leaving runs as a static coroutine that gets
 * its own copy of the links and works without the component. It settles the destination first,
 * then hides the view under a touch lock, and only then opens the next one.
 */
#include "game/controller/GameViewController.h"

#include "engine/async/Tasks.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/localization/TimeExtensions.h"
#include "game/controller/GameController.h"
#include "game/controller/IGameScreens.h"
#include "game/controller/IGameViews.h"
#include "game/controller/IInputLock.h"
#include "game/controller/IInterstitials.h"
#include "game/controller/IRunningGame.h"
#include "game/model/GameInfo.h"
#include "game/model/GameInfoAnalyticExtensions.h"

#include <fmt/format.h>

namespace game
{

GameViewController::GameViewController(engine::Node& node, TopBarParts parts, TopBarLinks links)
    : Component(node), _parts(parts), _links(links)
{
}

void GameViewController::Start()
{
    // Both buttons share one exit; the flow tells a tutorial by the record's source, not by the
    // button pressed.
    _subscriptions[0] = _parts.skip.OnClick.Subscribe([this] { BackToMenu(); });
    _subscriptions[1] = _parts.backToMenu.OnClick.Subscribe([this] { BackToMenu(); });
    _subscriptions[2] = _parts.settings.OnClick.Subscribe([this] { OpenSettings(); });
    _subscriptions[3] =
        _links.gameController.OnGameInfoChangedEvent.Subscribe([this](GameInfo& gameInfo) { SetTextsInfo(gameInfo); });
}

std::string GameViewController::Format(std::string pattern, const std::string& value)
{
    // Only the first placeholder is replaced: "Moves: {0}" with "12" gives "Moves: 12". A pattern
    // without one comes back unchanged.
    if (const auto at = pattern.find("{0}"); at != std::string::npos)
        pattern.replace(at, 3, value);
    return pattern;
}

void GameViewController::SetTextsInfo(const GameInfo& gameInfo)
{
    _parts.steps.SetText(Format(_links.texts.Get("ui.game_screen.moves"), std::to_string(gameInfo.steps)));
    _parts.score.SetText(Format(_links.texts.Get("ui.game_screen.score"), std::to_string(gameInfo.score)));
    _parts.time.SetText(Format(_links.texts.Get("ui.game_screen.time"), foundation::GetTimeFromInt(gameInfo.time)));
    _parts.seed.SetText(fmt::format("SEED: {}", gameInfo.seed));
}

void GameViewController::OnShowView(bool showStats)
{
    // The list holds addresses because a list of the texts themselves would copy them.
    for (auto* text : {&_parts.steps, &_parts.score, &_parts.time, &_parts.seed})
        text->GetNode().SetActive(showStats);
}

void GameViewController::OpenSettings()
{
    _links.windows.OpenSettings();
    _links.audio.PlayCommon(foundation::Sounds::InterfaceClick);
}

void GameViewController::BackToMenu()
{
    // The flow keeps its own share of the record: hiding the game view clears the game manager's.
    _links.tasks.Forget(BackToMenuFlow(_links, _links.games.CurrentGame()));
}

engine::Task<> GameViewController::BackToMenuFlow(TopBarLinks links, std::shared_ptr<GameInfo> game)
{
    links.audio.PlayCommon(foundation::Sounds::InterfaceClick);
    links.gameController.DisableBottomCardsOnDeck();
    links.gameController.OnClickBackToMenu();
    // Without a record the click still sounds and the controller is still told, but no view
    // changes.
    if (!game)
        co_return;
    // These are read before the first wait, so a change to the record while the view hides cannot
    // alter the route.
    const bool tutorial = game->gameSource == GameSource::tutorial;
    const bool daily = game->gameSource == GameSource::daily;
    const bool replay = game->gameStartType == GameStartType::Restart;
    if (!tutorial && !game->isFinishEventSent)
        links.pauseReport.ReportPause(*game);
    // A daily deal goes to the calendar without asking the tutorial; other games go where the
    // tutorial data says, or else to the main menu.
    auto target = foundation::ViewType::MainMenu;
    if (daily)
        target = foundation::ViewType::Calendar;
    else if (links.tutorial.HasTutorialData(*game))
        target = links.tutorial.OpenedFrom(*game);
    {
        // The lock spans both waits and ends with this block, also on an exception, so it is
        // released before the next view is requested.
        InputLockGuard lock(links.inputLock);
        auto hiding = links.views.HideActive();
        if (!tutorial)
            co_await links.interstitials.ShowInterstitialAsync(
                GameInfoAdsExtensions::GameSourcePosition(*game, "gameExit"));
        // The ad is awaited first, so the flow goes on only when both the ad and the hiding are
        // over.
        co_await hiding;
    }
    // A tutorial may also name the calendar as its origin; `daily` is then false.
    if (target == foundation::ViewType::Calendar)
        links.tasks.Forget(links.calendar.ShowCalendarView(daily, replay, false));
    else
        links.tasks.Forget(links.views.ShowView(target));
    if (tutorial)
        links.tutorial.AfterLeaving(*game);
}

} // namespace game
