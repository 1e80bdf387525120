#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Button;
class IClock;
class Log;
class Localization;
class Tasks;
class Text;
class TextField;
} // namespace engine

namespace foundation
{
class AudioProvider;
class GoldenButton;
} // namespace foundation

namespace game
{
class IInterstitials;
}

namespace shell
{

class IGameEntry;
class ISettingsWindow;
class InputManager;
class ViewsManager;
class WindowsManager;

/// The menu's buttons and labels: play, continue, new deal, the winnable deal, settings, the daily challenge,
/// the deal-number field, the best score and today's date.
class MainMenuController final : public engine::Component
{
public:
    struct Needs
    {
        engine::Tasks& tasks;
        engine::Log& log;
        engine::Localization& texts;
        const engine::IClock& clock;
        ViewsManager& views;
        WindowsManager& windows;
        InputManager& input;
        IGameEntry* game;                        // none until the table is connected: the game's buttons stay off
        game::IInterstitials* interstitialPopup; // the please-wait road; none: no advert
        game::IInterstitials* ads;               // the ads provider's own road; none: no advert
        ISettingsWindow* settings;               // none: no settings button
        foundation::AudioProvider* audio;        // none: silent
    };

    struct Parts
    {
        foundation::GoldenButton& playButton;
        foundation::GoldenButton& continueButton;
        engine::Button& newDealButton;
        engine::Button& winningDealButton;
        engine::Button& settingsButton;
        engine::Button& dailyChallengeButton;
        engine::Button& startCustomLevelButton;
        engine::Node& bestScorePanel;
        engine::Text& bestScoreText;
        engine::TextField& levelInput;
        engine::Text& currentDateOnMenu;
        engine::Text& currentMonthOnMenu;
    };

    /// `pairOffset`: how far the winnable-deal button moves right to make room for the new-deal button.
    MainMenuController(engine::Node& node, Needs needs, Parts parts, float pairOffset);

    /// Rebuilds the labels and which of play or continue shows.
    void UpdateView();

    engine::Task<> StartNewGame();
    engine::Task<> StartWinningGame();
    engine::Task<> ContinueGame();
    engine::Task<> StartCustomLevel();
    void DailyChallenge();
    void OpenSettings();

protected:
    void Start() override;

private:
    void Click() const;
    void On(const engine::Node& button, engine::Event<>& clicked, engine::Task<> (MainMenuController::*flow)());
    void On(const engine::Node& button, engine::Event<>& clicked, void (MainMenuController::*action)());
    engine::Task<> StartGame(game::IInterstitials* interstitials, std::string placement, bool winning);

    Needs _needs;
    Parts _parts;
    float _pairOffset;
    std::vector<engine::Subscription> _clicks;
    engine::Subscription _typed;
};

} // namespace shell
