#pragma once

#include "foundation/pools/Pool.h"

#include <functional>
#include <utility>

namespace foundation
{

/// A pool of scene objects filled up front, whose kinds say what spawning and despawning an item means
/// by overriding `OnSpawned` and `OnDespawned`, and which takes back everything with `DespawnAll`.
template <typename Item>
class DespawnAllMemoryPool : public Pool<Item>
{
public:
    DespawnAllMemoryPool(std::function<Item()> factory, int initialSize) : Pool<Item>(std::move(factory))
    {
        this->Prefill(initialSize);
    }

    /// The items handed out, in spawn order.
    [[nodiscard]] const std::vector<Item>& Spawned() const { return this->ActiveItems(); }
};

} // namespace foundation
