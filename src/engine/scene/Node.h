#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Scenes;

/// An object of a scene: a name, an active flag, its layout rectangle, the components it owns and the
/// children it owns. Nodes are made by `Scenes` (scene roots) or by `AddChild`; `Destroy` takes effect at
/// the end of the current phase of the frame, so it is safe in any callback.
class Node : public Tracked<Node>
{
public:
    Node(Scenes& scenes, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] Scenes& World() const { return *_scenes; }
    [[nodiscard]] RectTransform& Rect() { return _rect; }
    [[nodiscard]] const RectTransform& Rect() const { return _rect; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy. Children are kept in drawing order: a later sibling lies on top.
    Node& AddChild(std::string name);
    [[nodiscard]] Node* Parent() const { return _parent; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] Node& Child(std::size_t index) const { return *_children.at(index); }
    [[nodiscard]] Node* FindChild(std::string_view name) const;
    /// A descendant by a path of child names separated by '/'.
    [[nodiscard]] Node* Find(std::string_view path) const;
    [[nodiscard]] bool IsDescendantOf(const Node& ancestor) const;
    /// Moves this node under `parent` as its last child; with `keepWorld` its world position, rotation and
    /// scale stay as they were, otherwise its local values do.
    void SetParent(Node& parent, bool keepWorld = true);
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->_children.size() - 1 : 0); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        auto& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first live component of type T (or derived from it), or null.
    template <typename T>
    [[nodiscard]] T* GetComponent() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->Destroying())
                return found;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInParents() const
    {
        for (auto* node = this; node; node = node->_parent)
            if (auto* found = node->GetComponent<T>())
                return found;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren() const
    {
        if (auto* found = GetComponent<T>())
            return found;
        for (const auto& child : _children)
            if (auto* found = child->GetComponentInChildren<T>())
                return found;
        return nullptr;
    }
    [[nodiscard]] std::size_t ComponentCount() const { return _components.size(); }
    [[nodiscard]] Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

    /// Destroys this node, its components and its children at the end of the current phase of the frame.
    void Destroy();
    [[nodiscard]] bool Destroying() const { return _destroying; }

    /// A copy of this subtree under `parent`, with the same local placement. Components are copied through
    /// `Component::CloneTo`, children before their parents, so that references into the subtree can be
    /// pointed at the copies.
    Node& Clone(Node& parent) const;

private:
    friend class Scenes;
    friend class Component;
    friend class CloneMap;

    void Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release();
    void UpdateActiveInHierarchy();
    void Activate();
    void Deactivate();
    void MarkDestroying();
    void DestroyNow();
    void RemoveComponent(Component& component);
    void CloneStructure(Node& copy, CloneMap& map) const;
    void CloneComponents(Node& copy, CloneMap& map) const;

    Scenes* _scenes;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _rect;
    bool _activeSelf = true;
    bool _activeInHierarchy = false; // a node is active once it hangs below a scene root
    bool _destroying = false;
    bool _isSceneRoot = false;
};

} // namespace engine
