/*
 * Plays the queued mouse events back one touch state at a time. While up, it drops everything
 * before the next press; while down, it folds waiting moves into one position and stops at the
 * first press or release, leaving later events for the next frames.
 */
#include "platform/desktop/TouchQueue.h"

namespace platform::desktop
{

std::optional<engine::Touch> TouchQueue::NextFrame()
{
    return _down ? WhileDown() : WhileUp();
}

std::optional<engine::Touch> TouchQueue::WhileUp()
{
    while (!_events.empty() && _events.front().kind != Kind::Press)
        _events.pop_front(); // hovering is no touch
    if (_events.empty())
        return std::nullopt;
    _position = _events.front().position;
    _events.pop_front();
    _down = true;
    return engine::Touch{0, engine::TouchPhase::Began, _position};
}

engine::Touch TouchQueue::WhileDown()
{
    const auto before = _position;
    while (!_events.empty() && _events.front().kind == Kind::Move)
    {
        _position = _events.front().position;
        _events.pop_front();
    }
    if (!_events.empty()) // a release; a second press without one ends the first touch all the same
    {
        // A press stays queued: this frame ends the old touch at its last position, the next
        // begins a new one.
        if (_events.front().kind == Kind::Release)
        {
            _position = _events.front().position;
            _events.pop_front();
        }
        _down = false;
        return {0, engine::TouchPhase::Ended, _position};
    }
    return {0, _position == before ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved, _position};
}

} // namespace platform::desktop
