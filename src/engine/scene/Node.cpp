/*
 * Keeps the tree of nodes, in which each parent owns its children and each node its components.
 * Changes of activity, parent or destruction all pass through `UpdateActiveInHierarchy`, which
 * walks down and wakes or stops components only where the effective state really changes. Hooks
 * run in the middle of these walks and may alter the tree, so state is written before they are
 * called. `Destroy` only marks and queues, while `DestroyNow` runs the hooks.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <ranges>

namespace engine
{

Node::Node(Scenes& scenes, std::string name) : _scenes(&scenes), _name(std::move(name)), _rect(*this) {}

Node::~Node()
{
    // Children first, then own components, each told once; DestroyNow has run them all when it was used.
    _children.clear();
    for (auto& component : _components)
        _scenes->Unregister(*component);
}

void Node::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    UpdateActiveInHierarchy();
    // Under a hidden parent the node shows neither way.
    if (!_parent || !Canvas::OffScreen(*_parent))
        _scenes->MarkVisualChange();
}

Node& Node::AddChild(std::string name)
{
    auto child = std::make_unique<Node>(*_scenes, std::move(name));
    auto& added = *child;
    Adopt(std::move(child));
    return added;
}

Node* Node::FindChild(std::string_view name) const
{
    // Among children of the same name the first in sibling order wins.
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    // For "a/b/c" this looks up "a" and the recursion goes on with "b/c". Without a slash the
    // whole path is taken as one name.
    auto* child = FindChild(path.substr(0, slash));
    if (!child || slash == std::string_view::npos)
        return child;
    return child->Find(path.substr(slash + 1));
}

bool Node::IsDescendantOf(const Node& ancestor) const
{
    for (auto* node = _parent; node; node = node->_parent)
        if (node == &ancestor)
            return true;
    return false;
}

void Node::SetParent(Node& parent, bool keepWorld)
{
    assert(&parent != this && !parent.IsDescendantOf(*this) && "a node cannot hang below itself");
    // Read before the move, because the world values depend on the parent that is about to change.
    const auto position = _rect.Position();
    const auto rotation = _rect.WorldRotation();
    const auto scale = _rect.WorldScale();
    parent.Adopt(Release());
    if (keepWorld)
        _rect.SetWorld(position, rotation, scale);
}

std::size_t Node::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(
        std::ranges::find_if(siblings, [this](const auto& child) { return child.get() == this; }) - siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index)
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // An index past the end means the last place. The list holds at least this node, so the
    // subtraction cannot wrap.
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    // Moving A to 2 in A B C D rotates the first three and gives B C A D; moving D to 1 rotates
    // the last three and gives A D B C. The other siblings keep their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _scenes->MarkVisualChange();
}

void Node::Destroy()
{
    if (_destroying)
        return;
    // The whole subtree is marked at once, so its components stop counting as active although
    // their removal is only queued.
    MarkDestroying();
    _scenes->QueueDestroy(*this);
}

Node& Node::Clone(Node& parent) const
{
    CloneMap map;
    auto& copy = parent.AddChild(_name);
    copy.SetActive(false); // components wake once the whole copy stands
    // Two passes, so that every node's copy is in the map before the first component is copied and
    // may refer to it.
    CloneStructure(copy, map);
    CloneComponents(copy, map);
    // Wakes the copied components if the original is active itself and the new parent is active in
    // the hierarchy.
    copy.SetActive(_activeSelf);
    return copy;
}

void Node::Attach(std::unique_ptr<Component> component)
{
    // Taken before the move, which leaves `component` empty.
    auto& attached = *component;
    _components.push_back(std::move(component));
    _scenes->Register(attached);
    attached.NodeActivated();
}

void Node::Adopt(std::unique_ptr<Node> child)
{
    child->_parent = this;
    child->_rect.Invalidate();
    _children.push_back(std::move(child));
    // Wakes or stops the moved subtree if its new parent differs in activity from the old one;
    // otherwise no hook runs.
    _children.back()->UpdateActiveInHierarchy();
    _scenes->MarkVisualChange();
}

std::unique_ptr<Node> Node::Release()
{
    assert(_parent && "a scene root stays where it is");
    auto& siblings = _parent->_children;
    const auto found = std::ranges::find_if(siblings, [this](const auto& child) { return child.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this very node.
    auto self = std::move(*found);
    siblings.erase(found);
    _parent = nullptr;
    return self;
}

void Node::UpdateActiveInHierarchy()
{
    // A scene root has no parent and counts as if it hung under an active one.
    const bool parentActive = _isSceneRoot || (_parent && _parent->_activeInHierarchy);
    const bool active = _activeSelf && parentActive && !_destroying;
    // The nodes below depend on this value, so when it stays the same the walk can end here.
    if (active == _activeInHierarchy)
        return;
    // Written before the hooks run, so they see the new state, and a hook that reverses it ends
    // the loops in `Activate` or `Deactivate`.
    _activeInHierarchy = active;
    active ? Activate() : Deactivate();
}

void Node::Activate()
{
    // Indexes, not iterators: a hook may add components or children while this walks them.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i)
        _components[i]->NodeActivated();
    for (std::size_t i = 0; i < _children.size() && _activeInHierarchy; ++i)
        _children[i]->UpdateActiveInHierarchy();
}

void Node::Deactivate()
{
    for (std::size_t i = 0; i < _components.size() && !_activeInHierarchy; ++i)
        _components[i]->NodeDeactivated();
    for (std::size_t i = 0; i < _children.size() && !_activeInHierarchy; ++i)
        _children[i]->UpdateActiveInHierarchy();
}

void Node::MarkDestroying()
{
    _destroying = true;
    for (auto& child : _children)
        child->MarkDestroying();
}

void Node::DestroyNow()
{
    // Disable the subtree first, then tell each component, children before their parents.
    _destroying = true;
    // With the destroying flag set the node can only come out inactive, so `OnDisable` runs
    // through an active subtree before the first `OnDestroy`.
    UpdateActiveInHierarchy();
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->DestroyNow();
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->RunDestroy();
}

void Node::RemoveComponent(Component& component)
{
    const auto found = std::ranges::find_if(_components, [&](const auto& owned) { return owned.get() == &component; });
    if (found == _components.end())
        return;
    // Held here so that the component outlives its own `OnDestroy` and the unregistering, although
    // the node no longer lists it.
    auto removed = std::move(*found);
    _components.erase(found);
    removed->RunDestroy();
    _scenes->Unregister(*removed);
    _scenes->MarkVisualChange();
}

void Node::CloneStructure(Node& copy, CloneMap& map) const
{
    map.Add(*this, copy);
    copy._rect.CopyFrom(_rect);
    for (const auto& child : _children)
    {
        auto& childCopy = copy.AddChild(child->_name);
        // Set directly, without the walk of `SetActive`: the top of the copy is inactive, so
        // nothing below it can wake yet.
        childCopy._activeSelf = child->_activeSelf;
        child->CloneStructure(childCopy, map);
    }
}

void Node::CloneComponents(Node& copy, CloneMap& map) const
{
    // Children first, so that a component can find the copies of the components below it.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->CloneComponents(*copy._children[i], map);
    for (const auto& component : _components)
        if (!component->Destroying())
        {
            // At this point the map knows all the copied nodes, but only those components that
            // were copied earlier.
            auto clone = component->CloneTo(copy, map);
            // Set before attaching, so a disabled original gives a copy that does not get
            // `OnEnable` when the nodes wake.
            clone->_enabled = component->_enabled;
            map.Add(*component, *clone);
            copy.Attach(std::move(clone));
        }
}

} // namespace engine
