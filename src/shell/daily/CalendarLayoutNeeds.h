#pragma once

#include "shell/daily/CalendarScreenController.h"
#include "shell/daily/CalendarScreenView.h"

namespace engine
{
class Input;
class Pictures;
} // namespace engine

namespace foundation
{
class ThemeBuilders;
}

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
};

} // namespace shell
