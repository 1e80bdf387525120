#pragma once

#include "engine/core/Event.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace foundation
{

/// Hands out idle items before it creates new ones; the item returned last is handed out first.
/// `Item` is a cheap handle such as a pointer; the pool does not own what it points to.
template <typename Item>
class Pool
{
public:
    explicit Pool(std::function<Item()> spawner) : _spawner(std::move(spawner)) {}
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    engine::Event<Item> OnCreated;
    engine::Event<Item> OnSpawn;
    engine::Event<Item> OnDespawn;

    Item Spawn()
    {
        Item item = TakeIdleOrCreate();
        OnSpawned(item);
        _activeItems.push_back(item);
        OnSpawn.Raise(item);
        return item;
    }

    /// Only for an item this pool handed out and that has not come back yet; the pool does not check.
    void Despawn(Item item)
    {
        OnDespawned(item);
        const auto found = std::ranges::find(_activeItems, item);
        if (found != _activeItems.end())
            _activeItems.erase(found);
        _inactiveItems.push_back(item);
        OnDespawn.Raise(item);
    }

    /// Returns every active item, oldest first, so the next `Spawn` gets the newest of them.
    void DespawnAll()
    {
        while (!_activeItems.empty())
            Despawn(_activeItems.front());
    }

    [[nodiscard]] const std::vector<Item>& ActiveItems() const { return _activeItems; }
    [[nodiscard]] std::size_t IdleCount() const { return _inactiveItems.size(); }

    /// Creates idle items up front, so the first spawns cost nothing.
    void Prefill(int count)
    {
        for (int i = 0; i < count; ++i)
            _inactiveItems.push_back(Create());
    }

protected:
    /// What spawning and despawning mean for the items of a kind of pool (show, hide, reset).
    virtual void OnSpawned(Item item) {}
    virtual void OnDespawned(Item item) {}

private:
    Item Create()
    {
        Item item = _spawner();
        OnCreated.Raise(item);
        return item;
    }

    Item TakeIdleOrCreate()
    {
        if (_inactiveItems.empty())
            return Create();
        Item item = std::move(_inactiveItems.back());
        _inactiveItems.pop_back();
        return item;
    }

    std::vector<Item> _inactiveItems; // a stack: the last returned is on top
    std::vector<Item> _activeItems;   // in spawn order
    std::function<Item()> _spawner;
};

} // namespace foundation
