#pragma once

#include "engine/services/IScreen.h"

namespace foundation
{

/// The screen in pixels, measured once when made: its size and the margins that a notch or a bar takes
/// at the top and at the bottom. A later rotation or resize is not followed.
class ScreenSizes
{
public:
    explicit ScreenSizes(const engine::IScreen& screen)
    {
        const auto size = screen.Size();
        const auto safe = screen.SafeArea(); // y grows downwards from the top edge
        ScreenWidth = static_cast<float>(size.x);
        ScreenHeight = static_cast<float>(size.y);
        TopOffset = safe.y;
        BottomOffset = ScreenHeight - (safe.y + safe.height);
    }

    float TopOffset = 0;
    float BottomOffset = 0;
    float ScreenHeight = 0;
    float ScreenWidth = 0;
};

} // namespace foundation
