/*
 * Turns presses on the main menu's buttons into game starts, and sets what the menu shows from the
 * game's state and the clock. Start subscribes the handlers; UpdateView decides which buttons are
 * visible and usable, and the flows that dereference the game or the settings window rely on it
 * having switched off or hidden their buttons when those are null. New and winnable deals share
 * one path with an advert, while continued and typed deals prepare the game, show the game view,
 * wait a frame and only then start.
 */
#include "shell/menu/MainMenuController.h"

#include "engine/async/Tasks.h"
#include "engine/core/Log.h"
#include "engine/resources/Localization.h"
#include "engine/scene/Node.h"
#include "engine/services/IClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/ui/GoldenButton.h"
#include "game/controller/IInterstitials.h"
#include "shell/menu/IGameEntry.h"
#include "shell/windows/InputManager.h"
#include "shell/windows/ViewsManager.h"

#include <fmt/format.h>

#include <charconv>

namespace shell
{

namespace
{

/// The whole text as a 32-bit integer, or nothing.
std::optional<std::int32_t> ParseSeed(const std::string& text)
{
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12a" stops at the 'a' and gives nothing, as do a
    // leading space and "3000000000", which overflows 32 bits. "-5" is a number and passes.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

MainMenuController::MainMenuController(engine::Node& node, Needs needs, Parts parts, float pairOffset)
    : Component(node), _needs(needs), _parts(parts), _pairOffset(pairOffset)
{
}

void MainMenuController::Start()
{
    auto& play = _parts.playButton;
    auto& resume = _parts.continueButton;
    On(play.GetNode(), play.onClick(), &MainMenuController::StartNewGame);
    On(_parts.newDealButton.GetNode(), _parts.newDealButton.OnClick, &MainMenuController::StartNewGame);
    On(_parts.winningDealButton.GetNode(), _parts.winningDealButton.OnClick, &MainMenuController::StartWinningGame);
    On(resume.GetNode(), resume.onClick(), &MainMenuController::ContinueGame);
    auto& custom = _parts.startCustomLevelButton;
    On(custom.GetNode(), custom.OnClick, &MainMenuController::StartCustomLevel);
    On(_parts.settingsButton.GetNode(), _parts.settingsButton.OnClick, &MainMenuController::OpenSettings);
    On(_parts.dailyChallengeButton.GetNode(), _parts.dailyChallengeButton.OnClick, &MainMenuController::DailyChallenge);
    _typed = _parts.levelInput.OnValueChanged.Subscribe(
        [this](const std::string& value) { _needs.log.Debug("menu: deal number typed: {}", value); });
}

void MainMenuController::On(const engine::Node& button, engine::Event<>& clicked,
                            engine::Task<> (MainMenuController::*flow)())
{
    // The member pointer's return type picks the overload: a flow's task goes to Forget, so the
    // handler returns without waiting for it.
    _clicks.push_back(clicked.Subscribe([this, &button, flow] {
        _needs.log.Debug("menu: {} pressed", button.Name());
        _needs.tasks.Forget((this->*flow)());
    }));
}

void MainMenuController::On(const engine::Node& button, engine::Event<>& clicked, void (MainMenuController::*action)())
{
    _clicks.push_back(clicked.Subscribe([this, &button, action] {
        _needs.log.Debug("menu: {} pressed", button.Name());
        (this->*action)();
    }));
}

void MainMenuController::UpdateView()
{
    auto* game = _needs.game;
    const int bestScore = game ? game->BestScore() : 0;
    _parts.bestScorePanel.SetActive(bestScore > 0);
    _parts.bestScoreText.SetText(fmt::format("{}", bestScore));
    // Without a game this is false, so play shows but is switched off below. Exactly one of play
    // and continue is active after each call.
    const bool saved = game && game->ExistsGame();
    _parts.continueButton.GetNode().SetActive(saved);
    _parts.newDealButton.GetNode().SetActive(saved);
    _parts.playButton.GetNode().SetActive(!saved);
    _parts.winningDealButton.GetNode().Rect().SetAnchoredPosition({saved ? _pairOffset : 0, 0});
    const auto today = _needs.clock.LocalNow();
    _parts.currentDateOnMenu.SetText(fmt::format("{}", today.Day()));
    // The month's number completes the key: a month of 9 reads "ui.calendar_screen.month.9".
    _parts.currentMonthOnMenu.SetText(_needs.texts.Get(fmt::format("ui.calendar_screen.month.{}", today.Month())));
    _parts.settingsButton.GetNode().SetActive(_needs.settings != nullptr);
    _parts.dailyChallengeButton.GetNode().SetActive(_needs.views.HasView(foundation::ViewType::Calendar));
    for (auto* button : {&_parts.winningDealButton, &_parts.startCustomLevelButton, &_parts.newDealButton})
        button->SetInteractable(game != nullptr);
    _parts.playButton.interactable(game != nullptr);
    _parts.continueButton.interactable(game != nullptr);
}

void MainMenuController::Click() const
{
    if (_needs.audio)
        _needs.audio->PlayCommon(foundation::Sounds::InterfaceClick);
}

engine::Task<> MainMenuController::StartNewGame()
{
    // The placement's name goes into the flow by value, so it outlives this function, which
    // returns the task without awaiting it.
    return StartGame(_needs.interstitialPopup, "gameStartRegular", false);
}

engine::Task<> MainMenuController::StartWinningGame()
{
    return StartGame(_needs.ads, "gameStart", true);
}

/// The menu fades out behind the advert, so neither waits for the other; the deal comes after both.
engine::Task<> MainMenuController::StartGame(game::IInterstitials* interstitials, std::string placement, bool winning)
{
    Click();
    auto& game = *_needs.game;
    game.EnableBottomCardsOnDeck();
    {
        // Input stays held until both the advert and the fade have ended, so that a second press
        // doesn't start another deal in between; the block's end releases it before the loading.
        const auto lock = _needs.input.Hold();
        // Called before the advert is awaited, and awaited after it: a 1-second fade under a
        // 5-second advert takes 5 seconds, not 6.
        auto fadeOut = _needs.views.HideActive();
        if (interstitials)
            co_await interstitials->ShowInterstitialAsync(std::move(placement));
        co_await fadeOut;
    }
    co_await (winning ? game.LoadWinningGame() : game.LoadNewGame());
}

engine::Task<> MainMenuController::ContinueGame()
{
    Click();
    auto& game = *_needs.game;
    game.EnableBottomCardsOnDeck();
    // PrepareSavedGame runs only when a save exists. If either answers false, the menu stays and
    // is refreshed, so continue gives way to play once the save is gone.
    if (!game.ExistsGame() || !game.PrepareSavedGame())
    {
        UpdateView();
        co_return;
    }
    co_await _needs.views.ShowView(foundation::ViewType::Game);
    co_await _needs.tasks.NextFrame();
    game.StartSavedGame();
}

engine::Task<> MainMenuController::StartCustomLevel()
{
    const auto seed = ParseSeed(_parts.levelInput.Value());
    // A bad number ends the flow without a sound and leaves the text in the field to be corrected.
    if (!seed)
        co_return;
    _parts.levelInput.SetValue({}); // used: the next number is typed afresh, not after this one
    Click();
    auto& game = *_needs.game;
    game.PrepareSeed(*seed);
    co_await _needs.views.ShowView(foundation::ViewType::Game);
    co_await _needs.tasks.NextFrame();
    game.StartSeed(*seed);
}

void MainMenuController::DailyChallenge()
{
    _needs.tasks.Forget(_needs.views.ShowCalendarView(false, false, true));
    Click();
}

void MainMenuController::OpenSettings()
{
    _needs.settings->Open();
    Click();
}

} // namespace shell
