#pragma once

#include "foundation/prefs/PrefsInt.h"
#include "game/boosters/IBoosterData.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class IPreferences;
}

namespace game
{

class IRemoteNumbers;

/// A booster's stock kept as a preference; a default count of -1 makes it unlimited.
class BoosterData : public IBoosterData
{
public:
    [[nodiscard]] BoosterType boosterType() const override { return _type; }
    [[nodiscard]] foundation::PrefsInt& Count() override { return _count; }
    [[nodiscard]] bool Infinite() const override { return _infinite; }
    void IncrementByRewardedAds() override;
    void SetAsInfinity() override { _infinite = true; }

    static constexpr const char* UndoRewardKey = "numberOfBoosterUndoRewarded";
    static constexpr const char* HintRewardKey = "numberOfBoosterHintRewarded";
    /// Boosters one rewarded video adds, by the remote setting `key`; a negative setting adds none.
    [[nodiscard]] static std::int32_t RewardedBonus(IRemoteNumbers& remote, std::string_view key);

protected:
    struct Kind
    {
        BoosterType type;
        const char* countKey;
        const char* rewardKey;
    };

    BoosterData(Kind kind, engine::IPreferences& preferences, IRemoteNumbers& remote, std::int32_t defaultCount);

private:
    /// The remote default of a rewarded video's increment.
    static constexpr std::int32_t defaultReward = 3;

    BoosterType _type;
    std::string _rewardKey;
    IRemoteNumbers& _remote;
    foundation::PrefsInt _count;
    bool _infinite;
};

/// The undo's stock.
class BoosterBack final : public BoosterData
{
public:
    BoosterBack(engine::IPreferences& preferences, IRemoteNumbers& remote, std::int32_t defaultCount)
        : BoosterData({BoosterType::Back, "back-booster-count", UndoRewardKey}, preferences, remote, defaultCount)
    {
    }
};

/// The hint's stock.
class BoosterHint final : public BoosterData
{
public:
    BoosterHint(engine::IPreferences& preferences, IRemoteNumbers& remote, std::int32_t defaultCount)
        : BoosterData({BoosterType::Hint, "hint-booster-count", HintRewardKey}, preferences, remote, defaultCount)
    {
    }
};

} // namespace game
