#pragma once

#include "engine/ui/Graphic.h"

namespace foundation
{

/// Replaces the alpha of the graphic's colour, keeping red, green and blue.
inline void SetAlpha(engine::Graphic& graphic, float alpha)
{
    graphic.SetAlpha(alpha);
}

} // namespace foundation
