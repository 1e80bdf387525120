#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/controller/IGameTopBar.h"

#include <array>
#include <memory>
#include <string>

namespace engine
{
class Button;
class Localization;
class Tasks;
class Text;
} // namespace engine

namespace foundation
{
class AudioProvider;
}

namespace game
{

class GameController;
class GameInfo;
class IGamePauseReport;
class IInputLock;
class IInterstitials;
class IRunningGame;
class ITutorialExit;
class IGameViews;
class ICalendarView;
class IWindows;

/// The texts and buttons of the game screen's top bar.
struct TopBarParts
{
    engine::Text& steps;
    engine::Text& score;
    engine::Text& time;
    engine::Text& seed;
    engine::Button& backToMenu;
    engine::Button& skip;
    engine::Button& settings;
};

/// What leaving the game screen goes through.
struct TopBarLinks
{
    engine::Tasks& tasks;
    const engine::Localization& texts;
    foundation::AudioProvider& audio;
    GameController& gameController;
    IRunningGame& games;
    IInputLock& inputLock;
    IGameViews& views;
    ICalendarView& calendar;
    IWindows& windows;
    IInterstitials& interstitials;
    IGamePauseReport& pauseReport;
    ITutorialExit& tutorial;
};

/// The game screen's top bar: moves, score, time and seed, the settings button and the way back to the menu.
class GameViewController final : public engine::Component, public IGameTopBar
{
public:
    GameViewController(engine::Node& node, TopBarParts parts, TopBarLinks links);

    /// Follows every change of the running record.
    void SetTextsInfo(const GameInfo& gameInfo);
    /// Shows or hides the four texts together; a tutorial game hides them.
    void OnShowView(bool showStats) override;
    /// Leaves the game for the view it came from; runs on its own.
    void BackToMenu();
    void OpenSettings();

    /// "{0}" in a localised pattern replaced by the value.
    [[nodiscard]] static std::string Format(std::string pattern, const std::string& value);

protected:
    void Start() override;

private:
    static engine::Task<> BackToMenuFlow(TopBarLinks links, std::shared_ptr<GameInfo> game);

    TopBarParts _parts;
    TopBarLinks _links;
    std::array<engine::Subscription, 4> _subscriptions;
};

} // namespace game
