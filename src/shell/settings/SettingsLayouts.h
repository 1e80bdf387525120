#pragma once

#include "shell/settings/SettingsWindow.h"

#include <functional>

namespace engine
{
class Localization;
class Scenes;
} // namespace engine

namespace foundation
{
class ScreenEdges;
class ThemeBuilders;
} // namespace foundation

namespace shell
{

/// Registers the settings window's layout (SettingsWindowLayout.cpp) under "Windows/SettingsWindow"; `needs`
/// is asked when the window is first made.
void RegisterSettingsWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme, engine::Localization& texts,
                                  const foundation::ScreenEdges& edges, std::function<SettingsWindow::Needs()> needs);

} // namespace shell
