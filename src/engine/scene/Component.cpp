/*
 * Runs a component's life cycle from a few flags, so that each hook fires once per change however
 * often the node reports one. `NodeActivated` and `NodeDeactivated` are the pair that starts and
 * stops it, reached from the node and from `SetEnabled` alike.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

#include <cassert>

namespace engine
{

RectTransform& Component::Rect() const
{
    return _node->Rect();
}

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (enabled)
        NodeActivated();
    else if (_running)
        NodeDeactivated();
}

bool Component::ActiveAndEnabled() const
{
    // Turns false as soon as destruction is requested, before `OnDisable` has run.
    return _enabled && !_destroying && !_node->Destroying() && _node->ActiveInHierarchy();
}

void Component::Destroy()
{
    if (std::exchange(_destroying, true))
        return;
    _node->World().QueueDestroy(*this);
}

std::unique_ptr<Component> Component::CloneTo(Node&, const CloneMap&) const
{
    assert(false && "this component cannot be copied");
    return nullptr;
}

void Component::MarkVisualChange() const
{
    if (!Canvas::OffScreen(*_node))
        _node->World().MarkVisualChange();
}

void Component::NodeActivated()
{
    if (!_node->ActiveInHierarchy() || _destroying)
        return;
    // The flag is set before the hook, so a nested activation from inside `OnCreate` cannot run it
    // twice.
    if (!std::exchange(_created, true))
        OnCreate();
    // Everything is tested again because `OnCreate` may have disabled or destroyed the component,
    // or hidden its node.
    if (_enabled && !_running && !_destroying && _node->ActiveInHierarchy())
    {
        _running = true;
        // `Start` is not called here; this flag records that a component is waiting for
        // `RunStart`.
        if (!_started)
            _node->World()._startsPending = true;
        OnEnable();
    }
}

void Component::NodeDeactivated()
{
    if (std::exchange(_running, false))
        OnDisable();
}

void Component::RunStart()
{
    if (_started || !_running || !ActiveAndEnabled())
        return;
    _started = true;
    Start();
}

void Component::RunDestroy()
{
    NodeDeactivated();
    // A component whose node was never active had no `OnCreate`, so it gets no `OnDestroy`.
    if (_created)
        OnDestroy();
}

} // namespace engine
