#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace foundation
{

/// Switches the node that holds the component on or off.
inline void SetGOActive(const engine::Component& component, bool active)
{
    component.GetNode().SetActive(active);
}

/// Replaces the alpha of the graphic's colour, keeping red, green and blue.
inline void SetAlpha(engine::Graphic& graphic, float alpha)
{
    graphic.SetAlpha(alpha);
}

/// Marks a tween or task whose end nobody awaits; it runs on by itself.
template <typename T>
void Forget(const T&)
{
}

} // namespace foundation
