#pragma once

#include "engine/scene/Node.h"
#include "foundation/pools/Pool.h"

#include <cassert>

namespace foundation
{

/// A pool of scene components, each new one a copy of a template's node under a parent, at the template's
/// local placement and at scale one.
template <typename T>
class ComponentPool : public Pool<T*>
{
public:
    ComponentPool(const T& prototype, engine::Node& parent)
        : Pool<T*>([&prototype, &parent] {
              auto& copy = prototype.GetNode().Clone(parent);
              copy.Rect().SetLocalScale({1, 1, 1});
              auto* item = copy.template GetComponent<T>();
              assert(item && "the template's copy carries the pooled component");
              return item;
          })
    {
    }
};

} // namespace foundation
