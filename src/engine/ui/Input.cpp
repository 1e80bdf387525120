/*
 * Keeps one frame's input until the next BeginFrame replaces it; spans and text views taken from
 * it should not be kept beyond that.
 */
#include "engine/ui/Input.h"

namespace engine
{

void Input::BeginFrame(InputState state)
{
    _state = std::move(state);
}

std::span<const Touch> Input::Touches() const
{
    const std::span<const Touch> all(_state.touches);
    // The count is capped by the size because taking one element from an empty span is undefined.
    return _multiTouch ? all : all.first(std::min<std::size_t>(all.size(), 1));
}

std::optional<Touch> Input::Primary() const
{
    // Reads the state directly: the first touch is the same with multi-touch on or off.
    if (_state.touches.empty())
        return std::nullopt;
    return _state.touches.front();
}

bool Input::PrimaryPressedThisFrame() const
{
    const auto primary = Primary();
    return primary && primary->phase == TouchPhase::Began;
}

bool Input::PrimaryReleasedThisFrame() const
{
    const auto primary = Primary();
    return primary && primary->phase == TouchPhase::Ended;
}

} // namespace engine
