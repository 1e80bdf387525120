#pragma once

#include "engine/services/InputState.h"

#include <optional>

namespace engine
{

/// What the platform gathered since the previous frame.
struct PlatformEvents
{
    InputState input;
    std::optional<bool> focused; // set when the focus changed
    std::optional<bool> paused;  // set when the application went to the background or came back
    bool quit = false;           // the window was closed or the process was asked to end
    bool redraw = false;         // the picture on screen was lost (uncovered, resized) and must be drawn again
};

/// Where the engine's frame gets its events: the window, or the driver's script.
class IEventSource
{
public:
    virtual ~IEventSource() = default;
    [[nodiscard]] virtual PlatformEvents Poll() = 0;
};

} // namespace engine
