/*
 * Turns touch positions polled each frame into four swipe events. OnTouch records the points, and
 * CheckSwipe compares them and raises at most one event per touch update.
 */
#include "shell/daily/SwipeController.h"

#include "engine/ui/Input.h"

#include <cmath>

namespace shell
{

SwipeController::SwipeController(engine::Node& node, const engine::Input& input, std::function<bool()> accepting)
    : Component(node), _input(input), _accepting(std::move(accepting))
{
}

void SwipeController::Update(const engine::FrameTime&)
{
    for (const auto& touch : _input.Touches())
    {
        using Phase = engine::TouchPhase;
        if (touch.phase == Phase::Began || touch.phase == Phase::Moved || touch.phase == Phase::Ended)
            OnTouch(touch.phase == Phase::Began, touch.position);
    }
}

void SwipeController::OnTouch(bool began, glm::vec2 position)
{
    // `_fingerDown` holds the latest point and `_fingerUp` the one the move is measured from. A
    // new touch sets both, so no distance carries over from the previous one.
    _fingerDown = position;
    if (began)
        _fingerUp = position;
    else
        CheckSwipe();
}

float SwipeController::VerticalMove() const
{
    return std::abs(_fingerDown.y - _fingerUp.y);
}

float SwipeController::HorizontalValMove() const
{
    return std::abs(_fingerDown.x - _fingerUp.x);
}

void SwipeController::CheckSwipe()
{
    const float dx = _fingerDown.x - _fingerUp.x;
    const float dy = _fingerUp.y - _fingerDown.y; // screen y grows downwards; up is positive here
    // The larger axis wins; an exact diagonal counts as neither.
    const bool vertical = std::abs(dy) > SWIPE_THRESHOLD && std::abs(dy) > std::abs(dx);
    const bool horizontal = !vertical && std::abs(dx) > SWIPE_THRESHOLD && std::abs(dx) > std::abs(dy);
    if (!vertical && !horizontal)
        return;
    // Measuring restarts here even when the swipe is then refused, so movement made during a
    // refusal is not counted later, and one long drag can raise several swipes.
    _fingerUp = _fingerDown;
    if (_accepting && !_accepting())
        return;
    if (vertical)
        (dy > 0 ? SwipeUp : SwipeDown).Raise();
    else
        (dx > 0 ? SwipeRight : SwipeLeft).Raise();
}

} // namespace shell
