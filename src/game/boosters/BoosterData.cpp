#include "game/boosters/BoosterData.h"

#include "game/boosters/IRemoteNumbers.h"

namespace game
{

BoosterData::BoosterData(Kind kind, engine::IPreferences& preferences, IRemoteNumbers& remote,
                         std::int32_t defaultCount)
    : _type(kind.type),
      _rewardKey(kind.rewardKey),
      _remote(remote),
      _count(preferences, kind.countKey, defaultCount),
      _infinite(defaultCount == -1)
{
}

void BoosterData::IncrementByRewardedAds()
{
    _count.Increment(_remote.GetInt(_rewardKey, defaultReward));
}

} // namespace game
