#pragma once

#include "engine/core/Event.h"

namespace foundation
{

/// Whether an ad is on the screen, and when that changes; the ads provider implements it.
class IAdsShowing
{
public:
    virtual ~IAdsShowing() = default;
    [[nodiscard]] virtual bool IsAdsShowing() const = 0;
    virtual engine::Event<bool>& AdsShowingChanged() = 0;
};

} // namespace foundation
