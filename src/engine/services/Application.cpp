/*
 * Passes focus and pause changes on as events, ignoring repeats of the current state.
 */
#include "engine/services/Application.h"

namespace engine
{

void Application::SetFocused(bool focused)
{
    if (focused == _focused)
        return;
    // Stored before raising, so listeners that read `Focused` see the new state.
    _focused = focused;
    FocusChanged.Raise(focused);
}

void Application::SetPaused(bool paused)
{
    if (paused == _paused)
        return;
    _paused = paused;
    PauseChanged.Raise(paused);
}

} // namespace engine
