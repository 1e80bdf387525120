#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/NodeTweens.h"

namespace foundation
{

/// The press feel of a button: it shrinks to 0.95 in 0.1 s when the finger comes on and grows back when it
/// leaves; a running press tween is completed before the next starts.
class PressScale
{
public:
    PressScale(engine::Tweens& tweens, engine::Node& node) : _tweens(tweens), _node(node) {}

    void Press() { Scale(1, 0.95F); }
    void Release() { Scale(0.95F, 1); }
    void CompleteRunning() { _tweens.Kill(_node.Watch(), true); }

private:
    void Scale(float from, float to)
    {
        CompleteRunning();
        engine::Scale(_tweens, _node.Rect(), to, 0.1).From(glm::vec3(from, from, from));
    }

    engine::Tweens& _tweens;
    engine::Node& _node;
};

} // namespace foundation
