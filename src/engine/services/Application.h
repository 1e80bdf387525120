#pragma once

#include "engine/core/Event.h"

namespace engine
{

/// The application's state as the game sees it: whether it has the focus, whether it is in the background,
/// and the requests it makes of the platform (frame rate, multi-touch, quit). The engine feeds it.
class Application
{
public:
    [[nodiscard]] bool Focused() const { return _focused; }
    [[nodiscard]] bool Paused() const { return _paused; }
    Event<bool> FocusChanged; // raised with the new state, only on a change
    Event<bool> PauseChanged; // true: gone to the background

    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetMultiTouch(bool enabled) { _multiTouch = enabled; }
    [[nodiscard]] bool MultiTouch() const { return _multiTouch; }

    /// Asks the engine to quit in the ordinary way after the current frame.
    void Quit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

    void SetFocused(bool focused);
    void SetPaused(bool paused);

private:
    bool _focused = true;
    bool _paused = false;
    bool _multiTouch = true;
    bool _quitRequested = false;
    int _targetFrameRate = 60;
};

} // namespace engine
