#pragma once

namespace foundation
{

/// What a screen wants of the ad banner while it is on top; the banner controller applies it.
enum class BannerState
{
    Hide = 0,
    Ignore = 1,
    Show = 2,
};

} // namespace foundation
