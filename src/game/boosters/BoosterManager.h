#pragma once

#include "engine/core/Event.h"
#include "game/boosters/BoosterFactory.h"
#include "game/boosters/IBoosterUsage.h"

#include <map>
#include <memory>

namespace foundation
{
class AudioProvider;
}

namespace game
{

/// The booster stock of the game scene: the data of each booster, made on first request, its use and its
/// refill by a rewarded video.
class BoosterManager final : public IBoosterUsage
{
public:
    BoosterManager(BoosterFactory factory, foundation::AudioProvider& audio);

    /// Raised with the booster whose count may have changed.
    engine::Event<BoosterType> OnBoosterCountUpdate;

    /// Asserts that `type` is a booster.
    [[nodiscard]] IBoosterData& GetBooster(BoosterType type);
    /// One use: a limited stock loses one; the used and count events follow, and its sound plays.
    void OnUseBooster(BoosterType type);
    /// A rewarded video's refill.
    void OnGetReward(BoosterType type);
    /// Adds to the stock without any event (the win-screen gift).
    void SilentIncrementBoosterCount(BoosterType type, std::int32_t amount);

    [[nodiscard]] engine::Event<BoosterType>& OnBoosterUsed() override { return _boosterUsed; }
    [[nodiscard]] std::int32_t StoredCount(BoosterType type) override;

private:
    BoosterFactory _factory;
    foundation::AudioProvider& _audio;
    engine::Event<BoosterType> _boosterUsed;
    std::map<BoosterType, std::unique_ptr<IBoosterData>> _boosters;
};

} // namespace game
