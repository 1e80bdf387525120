#pragma once

#include "shell/menu/GameView.h"
#include "shell/menu/MainMenuController.h"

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
class ThemeBuilders;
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
};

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
