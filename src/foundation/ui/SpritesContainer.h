#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace foundation
{

/// A configuration asset that holds a list of pictures.
struct SpritesContainer
{
    std::vector<engine::Sprite> Sprites;
};

} // namespace foundation
