#pragma once

#include "engine/render/Bitmap.h"

namespace foundation
{

/// Turns the pixels by whole quarter turns: n = ((angle + 720) / 90) mod 4 of them. Counter-clockwise turns
/// n quarters the other way; clockwise first mirrors left to right, then turns n quarters clockwise. An odd
/// n swaps width and height.
void Rotate(engine::Bitmap& texture, float angle, bool clockwise);

} // namespace foundation
