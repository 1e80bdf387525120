#pragma once

#include "engine/render/IRenderer.h"

namespace engine
{

class RectTransform;
class Scenes;

/// The box around a layout rectangle on the screen, in pixels from the top-left corner: where a finger must
/// go to touch it, as the driver and the tests read it.
[[nodiscard]] PixelRect ScreenRect(const RectTransform& rect, const Scenes& scenes);

} // namespace engine
