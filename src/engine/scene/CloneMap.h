#pragma once

#include <unordered_map>

namespace engine
{

class Node;
class Component;

/// While a subtree is copied: from each original node and component to its copy. A reference that points
/// outside the copied subtree maps to itself.
class CloneMap
{
public:
    void Add(const Node& original, Node& copy) { _nodes[&original] = &copy; }
    void Add(const Component& original, Component& copy) { _components[&original] = &copy; }

    [[nodiscard]] Node* Map(Node* original) const
    {
        const auto found = _nodes.find(original);
        return found == _nodes.end() ? original : found->second;
    }
    template <typename T>
        requires std::is_base_of_v<Component, T>
    [[nodiscard]] T* Map(T* original) const
    {
        const auto found = _components.find(original);
        return found == _components.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Node*, Node*> _nodes;
    std::unordered_map<const Component*, Component*> _components;
};

} // namespace engine
