#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/BannerArea.h"
#include "foundation/ui/SafeArea.h"
#include "foundation/ui/ScreenSizes.h"

namespace foundation
{

/// The edges that a screen's rows keep to: inside the notch and the bars, and above the banner where one may
/// show. A layout gives each screen-wide layer the adapters of the edges it reaches.
class ScreenEdges
{
public:
    ScreenEdges(const ScreenSizes& sizes, const BannerHeight& banner) : _sizes(sizes), _banner(banner) {}

    /// Keeps a layer that spans the screen out of the notch and off the bar at the bottom.
    void KeepInsideSafeArea(engine::Node& layer) const { layer.AddComponent<SafeArea>(_sizes, true, true); }
    /// Keeps a layer that spans the screen clear of the notch, the bar and the banner.
    void KeepClearOfBanner(engine::Node& layer) const
    {
        KeepInsideSafeArea(layer);
        layer.AddComponent<BannerArea>(_sizes, _banner);
    }

private:
    const ScreenSizes& _sizes;
    const BannerHeight& _banner;
};

} // namespace foundation
