#pragma once

#include <map>

namespace foundation
{

/// Waits that a task can await (`tasks.Delay(wait.seconds)` and the like), kept so that a loop that waits
/// the same time again and again makes one object, not one a turn.
struct WaitForEndOfFrame
{
};
struct WaitForFixedStep
{
};
struct WaitForSeconds
{
    float seconds = 0;
};

/// The cached waits. Durations closer than 0.01 s share one wait: the first one asked for.
class Yielders
{
public:
    [[nodiscard]] const WaitForEndOfFrame& EndOfFrame() const { return _endOfFrame; }
    [[nodiscard]] const WaitForFixedStep& PhysicsStep() const { return _physicsStep; }
    const WaitForSeconds& WaitSeconds(float seconds);

private:
    WaitForEndOfFrame _endOfFrame;
    WaitForFixedStep _physicsStep;
    std::map<float, WaitForSeconds> _waits; // node-based: a handed-out wait never moves
};

} // namespace foundation
