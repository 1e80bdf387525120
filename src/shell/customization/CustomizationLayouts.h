#pragma once

#include "shell/customization/CustomizationButtonMark.h"
#include "shell/customization/CustomizationWindow.h"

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

/// Registers the customization window's layout (CustomizationWindowLayout.cpp) under
/// "Windows/CustomizationWindow"; `needs` is asked when it is first made.
void RegisterCustomizationWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme,
                                       engine::Localization& texts, const foundation::ScreenEdges& edges,
                                       std::function<CustomizationWindow::Needs()> needs);

/// The table's customization button with its "new" mark, built into its `place` in the bottom bar.
CustomizationButtonMark& BuildCustomizationButton(engine::Node& place, foundation::ThemeBuilders& theme,
                                                  engine::Localization& texts, CustomizationButtonMark::Needs needs);

} // namespace shell
