/*
 * Hands over the gathered changes once, with at most one queued touch a frame.
 */
#include "app/ScriptedEvents.h"

#include <utility>

namespace app
{

engine::PlatformEvents ScriptedEvents::Poll()
{
    auto events = std::exchange(_next, {});
    if (auto touch = _touches.NextFrame())
        events.input.touches.push_back(*touch);
    return events;
}

} // namespace app
