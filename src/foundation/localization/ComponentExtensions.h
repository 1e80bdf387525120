#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace foundation
{

/// Switches the node that holds the component on or off.
inline void SetGOActive(const engine::Component& component, bool active)
{
    component.GetNode().SetActive(active);
}

} // namespace foundation
