#pragma once

#include "game/boosters/BoosterType.h"

namespace foundation
{
class PrefsInt;
}

namespace game
{

/// One booster's stock: its stored count and whether it is unlimited.
class IBoosterData
{
public:
    virtual ~IBoosterData() = default;
    [[nodiscard]] virtual BoosterType boosterType() const = 0;
    [[nodiscard]] virtual foundation::PrefsInt& Count() = 0;
    [[nodiscard]] virtual bool Infinite() const = 0;
    /// Adds the remote configuration's reward for one rewarded video to the count.
    virtual void IncrementByRewardedAds() = 0;
    virtual void SetAsInfinity() = 0;
};

} // namespace game
