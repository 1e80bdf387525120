#pragma once

#include "engine/async/Task.h"

#include <string>

namespace game
{

/// The interstitial ads of the game's own flows; the ads provider implements it.
class IInterstitials
{
public:
    virtual ~IInterstitials() = default;
    /// Ends when the ad is over or was not shown; answers whether it was shown.
    virtual engine::Task<bool> ShowInterstitialAsync(std::string placement) = 0;
};

} // namespace game
