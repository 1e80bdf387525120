#pragma once

#include "shell/menu/GameView.h"
#include "shell/menu/MainMenuController.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine
{
class Application;
class EventSystem;
class Input;
class Log;
class Scenes;
} // namespace engine

namespace bridge
{
class AnalyticsService;
}

namespace foundation
{
class ScreenEdges;
class ThemeBuilders;
} // namespace foundation

namespace engine
{
class Node;
}

namespace shell
{

/// What the layouts of the two views hand to the screens they make.
struct MenuLayoutNeeds
{
    foundation::ThemeBuilders& theme;
    engine::Tweens& tweens;
    engine::EventSystem& events;
    engine::Input& input;
    engine::Application& application;
    engine::Log& log;
    bridge::AnalyticsService* analytics;
    /// The notch, bars and banner that the views keep clear of; none keeps to the screen's own edges.
    const foundation::ScreenEdges* edges = nullptr;
};

/// Where the menu shows the game's name: the share of the screen's height from the bottom at which it stands,
/// and its size.
inline constexpr float MenuLogoRow = 0.69F;
inline constexpr glm::vec2 MenuLogoSize{720, 297};
/// The game's name in the menu's place; the first launch's offer shows it there too, so that it stays put when
/// the menu comes.
engine::Node& PlaceMenuLogo(foundation::ThemeBuilders& theme, engine::Node& root);

/// The resource paths the view layouts are registered under.
inline const std::string MainViewPath = "Views/MainView";
inline const std::string GameViewPath = "Views/GameView";

/// Registers the main view's layout (MainViewLayout.cpp): it makes the menu's nodes from the theme's parts and
/// the view with its controller. The controller's needs come from the game scene's installer.
void RegisterMainViewLayout(engine::Scenes& scenes, MenuLayoutNeeds layout,
                            std::function<MainMenuController::Needs()> controllerNeeds);

/// Registers the game view's layout (GameViewLayout.cpp): the view's canvas with a place for the table and one
/// for the bars' buttons, which the table's layout fills.
/// `needs` is asked once the view's "table" and "topButtons" nodes exist under its root, which it may fill.
void RegisterGameViewLayout(engine::Scenes& scenes, MenuLayoutNeeds layout,
                            std::function<GameView::Needs(engine::Node& root)> needs);

} // namespace shell
