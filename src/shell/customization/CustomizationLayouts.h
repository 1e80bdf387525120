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
class ThemeBuilders;
}

namespace shell
{

/// Registers the customization window's layout (CustomizationWindowLayout.cpp) under
/// "Windows/CustomizationWindow"; `needs` is asked when it is first made.
void RegisterCustomizationWindowLayout(engine::Scenes& scenes, foundation::ThemeBuilders& theme,
                                       engine::Localization& texts, std::function<CustomizationWindow::Needs()> needs);

/// The table's customization button with its "new" mark, in the bottom bar within reach of a thumb.
CustomizationButtonMark& BuildCustomizationButton(engine::Node& bottomBar, foundation::ThemeBuilders& theme,
                                                  engine::Localization& texts, CustomizationButtonMark::Needs needs);

} // namespace shell
