#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace foundation
{

/// A pool of scene objects filled up front, whose kinds say what spawning and despawning an item means
/// (show it, hide it, reset it), and which can take back everything it handed out.
template <typename Item>
class DespawnAllMemoryPool
{
public:
    DespawnAllMemoryPool(std::function<Item()> factory, int initialSize) : _factory(std::move(factory))
    {
        for (int i = 0; i < initialSize; ++i)
            _idle.push_back(_factory());
    }
    virtual ~DespawnAllMemoryPool() = default;
    DespawnAllMemoryPool(const DespawnAllMemoryPool&) = delete;
    DespawnAllMemoryPool& operator=(const DespawnAllMemoryPool&) = delete;

    Item Spawn()
    {
        Item item = TakeIdleOrCreate();
        OnSpawned(item);
        _spawnedList.push_back(item);
        return item;
    }

    void Despawn(Item item)
    {
        OnDespawned(item);
        if (const auto found = std::ranges::find(_spawnedList, item); found != _spawnedList.end())
            _spawnedList.erase(found);
        _idle.push_back(item);
    }

    /// Takes back every item handed out, oldest first.
    void DespawnAll()
    {
        while (!_spawnedList.empty())
            Despawn(_spawnedList.front());
    }

    [[nodiscard]] const std::vector<Item>& Spawned() const { return _spawnedList; }
    [[nodiscard]] std::size_t IdleCount() const { return _idle.size(); }

protected:
    virtual void OnSpawned(Item item) {}
    virtual void OnDespawned(Item item) {}

private:
    Item TakeIdleOrCreate()
    {
        if (_idle.empty())
            return _factory();
        Item item = std::move(_idle.back());
        _idle.pop_back();
        return item;
    }

    std::function<Item()> _factory;
    std::vector<Item> _idle;
    std::vector<Item> _spawnedList; // in spawn order
};

} // namespace foundation
