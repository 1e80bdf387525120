#pragma once

#include "engine/async/Task.h"

namespace foundation
{

/// The overlay views that the rewarded flows open and close; the overlay-view manager implements it.
class INoAdsView
{
public:
    virtual ~INoAdsView() = default;
    /// Tells the player that no video is there; ends once the view is showing.
    virtual engine::Task<> ShowNoAdsViewAsync() = 0;
    /// Closes whichever overlay view is open, if any; ends once it is hidden.
    virtual engine::Task<> HideActiveViewAsync() = 0;
};

} // namespace foundation
