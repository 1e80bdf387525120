#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One finger (or the mouse) as the frame sees it, in screen pixels from the top-left corner.
struct Touch
{
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
};

/// Everything the platform gathered for one frame. A press and a release that arrive within one frame
/// are both kept: the press is seen in this frame and the release in the next.
struct InputState
{
    std::vector<Touch> touches;
    bool backReleased = false; // the back key (Escape) went up during this frame
    float wheel = 0;           // scroll in wheel steps, positive away from the user
    std::string typedText;     // UTF-8 text typed during this frame
    bool backspace = false;
    bool enter = false;
};

} // namespace engine
