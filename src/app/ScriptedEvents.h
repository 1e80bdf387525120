#pragma once

#include "engine/services/IEventSource.h"
#include "platform/desktop/TouchQueue.h"

namespace app
{

/// The driver's stand-in for the window: touches, keys and application changes that a script asks for, handed
/// to the engine through the same queue as the mouse's.
class ScriptedEvents final : public engine::IEventSource
{
public:
    void Press(glm::vec2 position) { _touches.Press(position); }
    void Move(glm::vec2 position) { _touches.Move(position); }
    void Release(glm::vec2 position) { _touches.Release(position); }
    void Type(const std::string& text) { _next.input.typedText += text; }
    void Back() { _next.input.backReleased = true; }
    void Focus(bool focused) { _next.focused = focused; }
    void Pause(bool paused) { _next.paused = paused; }
    void Quit() { _next.quit = true; }

    [[nodiscard]] engine::PlatformEvents Poll() override;

private:
    platform::desktop::TouchQueue _touches;
    engine::PlatformEvents _next;
};

} // namespace app
