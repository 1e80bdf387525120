#pragma once

#include "engine/async/Task.h"

#include <string>

namespace foundation
{

/// How a rewarded video ended: whether it was on the screen, and whether the player earned the reward.
struct RewardedVideoResult
{
    bool WasShown = false;
    bool ShouldReward = false;
};

/// The rewarded videos that the game asks for by placement; the ads provider implements it.
class IRewardedAds
{
public:
    virtual ~IRewardedAds() = default;
    /// Ends when the video is over or could not be shown.
    virtual engine::Task<RewardedVideoResult> ShowRewardedAsync(std::string placement) = 0;
};

} // namespace foundation
