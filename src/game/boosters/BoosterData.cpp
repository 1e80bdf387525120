#include "game/boosters/BoosterData.h"

#include "game/boosters/IRemoteNumbers.h"

#include <algorithm>
#include <limits>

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

std::int32_t BoosterData::RewardedBonus(IRemoteNumbers& remote, std::string_view key)
{
    return std::max(remote.GetInt(key, defaultReward), 0);
}

/// However large the remote bonus, the stock stops at the largest count rather than wrapping round.
void BoosterData::IncrementByRewardedAds()
{
    const auto bonus = RewardedBonus(_remote, _rewardKey);
    const auto count = _count.Value();
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    _count.Set(count > most - bonus ? most : count + bonus);
}

} // namespace game
