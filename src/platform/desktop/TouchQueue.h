#pragma once

#include "engine/services/InputState.h"

#include <deque>
#include <optional>

namespace platform::desktop
{

/// Turns the mouse's presses, moves and releases into one touch a frame. A press and its release that
/// arrive within one frame are both kept: the press is seen in this frame, the release in the next.
class TouchQueue
{
public:
    void Press(glm::vec2 position) { _events.push_back({Kind::Press, position}); }
    void Move(glm::vec2 position) { _events.push_back({Kind::Move, position}); }
    void Release(glm::vec2 position) { _events.push_back({Kind::Release, position}); }

    /// The mouse's touch for this frame, if it is down or has just gone up.
    [[nodiscard]] std::optional<engine::Touch> NextFrame();
    /// Up, with nothing queued: no frame has a touch to be given.
    [[nodiscard]] bool Empty() const { return !_down && _events.empty(); }

private:
    enum class Kind
    {
        Press,
        Move,
        Release,
    };
    struct Entry
    {
        Kind kind;
        glm::vec2 position;
    };

    [[nodiscard]] std::optional<engine::Touch> WhileUp();
    [[nodiscard]] engine::Touch WhileDown();

    std::deque<Entry> _events;
    bool _down = false;
    glm::vec2 _position{};
};

} // namespace platform::desktop
