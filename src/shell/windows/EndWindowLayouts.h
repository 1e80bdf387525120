#pragma once

#include "shell/windows/EndWindowNeeds.h"
#include "shell/windows/TutorialWindow.h"

#include <functional>

namespace engine
{
class Localization;
class Pictures;
class Scenes;
} // namespace engine

namespace foundation
{
class ThemeBuilders;
}

namespace shell
{

class ISettingsWindow;

/// Registers the layouts of the win window (WinWindowLayout.cpp) and of the no-more-moves window
/// (NoMoreMovesWindowLayout.cpp) under "Windows/<their names>". `needs` is asked when a window is first made.
void RegisterWinWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme, engine::Pictures& pictures,
                             std::function<EndWindowNeeds()> needs);
void RegisterNoMoreMovesWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme,
                                     std::function<EndWindowNeeds()> needs);

/// Registers the tutorial win window's layout (TutorialWinWindowLayout.cpp); `settings` opens again after a
/// tutorial that the settings started.
void RegisterTutorialWinWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme,
                                     std::function<EndWindowNeeds()> needs, ISettingsWindow* settings);
/// Registers the tutorial's offer window (TutorialWindowLayout.cpp).
void RegisterTutorialWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme,
                                  const engine::Localization& texts, std::function<TutorialWindow::Needs()> needs);

} // namespace shell
