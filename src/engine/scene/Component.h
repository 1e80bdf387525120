#pragma once

#include "engine/core/Handle.h"

#include <memory>

namespace engine
{

class Node;
class CloneMap;
class RectTransform;
struct FrameTime;

/// A piece of behaviour or look on a node. The node owns it; the life-cycle hooks are called by the node
/// and by `Scenes`, always on the main thread, and each may create, destroy or reparent anything.
///
/// Order: `OnCreate` once, when the node is first active in the hierarchy; `OnEnable` / `OnDisable` each
/// time it becomes active and enabled or stops being so; `Start` once, in the first-frame calls of the
/// first frame it is active and enabled; `Update` every frame after that while active and enabled;
/// `OnDestroy` once, when it is destroyed, if `OnCreate` ran.
class Component : public Tracked<Component>
{
public:
    explicit Component(Node& node) : _node(&node) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] Node& GetNode() const { return *_node; }
    [[nodiscard]] RectTransform& Rect() const;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy, and not being destroyed.
    [[nodiscard]] bool ActiveAndEnabled() const;

    /// Removes this component at the end of the current phase of the frame; safe in any callback.
    void Destroy();
    [[nodiscard]] bool Destroying() const { return _destroying; }

    /// A copy for `Node::Clone`, on `target`; references into the copied subtree go through `map`.
    /// Components that cannot be copied keep the default, and cloning a node that holds one is an error.
    [[nodiscard]] virtual std::unique_ptr<Component> CloneTo(Node& target, const CloneMap& map) const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(const FrameTime& time) {}
    virtual void OnFocus(bool focused) {}
    virtual void OnPause(bool paused) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Something this component draws has changed: the next frame draws again.
    void MarkVisualChange() const;

private:
    friend class Node;
    friend class Scenes;

    void NodeActivated();
    void NodeDeactivated();
    void RunStart();
    void RunDestroy();

    Node* _node;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false; // OnEnable ran and OnDisable has not
    bool _destroying = false;
    std::size_t _registryIndex = 0;
};

} // namespace engine
