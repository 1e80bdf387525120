#pragma once

#include "shell/daily/CalendarScreenController.h"
#include "shell/daily/CalendarScreenView.h"

namespace engine
{
class Button;
class Input;
class Pictures;
} // namespace engine

namespace foundation
{
class GoldenButton;
class ScreenEdges;
class ThemeBuilders;
} // namespace foundation

namespace shell
{

/// What the calendar's layouts hand to the screens they make.
struct CalendarLayoutNeeds
{
    foundation::ThemeBuilders& theme;
    engine::Pictures& pictures;
    const engine::Input& input;
    CalendarScreenController::Needs controller;
    CalendarScreenView::Needs view;
    int availableFutureDays;
    std::function<bool()> overlayShown;             // an overlay view is over the screens
    const foundation::ScreenEdges* edges = nullptr; // the notch, bars and banner that the calendar keeps clear of
};

/// The button under a gold button that the theme made.
engine::Button& ButtonOf(foundation::GoldenButton& gold);

} // namespace shell
