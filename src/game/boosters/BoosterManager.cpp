/*
 * Holds each booster's data in a map filled on first request, and turns a use or a reward into a
 * change of count followed by the events that announce it.
 */
#include "game/boosters/BoosterManager.h"

#include "foundation/audio/AudioProvider.h"
#include "foundation/prefs/PrefsInt.h"

#include <cassert>

namespace game
{

BoosterManager::BoosterManager(BoosterFactory factory, foundation::AudioProvider& audio)
    : _factory(factory), _audio(audio)
{
}

IBoosterData& BoosterManager::GetBooster(BoosterType type)
{
    // Indexing inserts a null pointer for a new type, which the factory then fills; later calls
    // return the same object.
    auto& data = _boosters[type];
    if (!data)
        data = _factory.CreateBooster(type);
    assert(data && "no such booster");
    return *data;
}

void BoosterManager::OnUseBooster(BoosterType type)
{
    auto& data = GetBooster(type);
    // The count changes before the events go out, so a listener reading a stock of 3 finds 2.
    if (!data.Infinite())
        data.Count().Decrement(1);
    _boosterUsed.Raise(type);
    OnBoosterCountUpdate.Raise(type);
    _audio.PlayCommon(type == BoosterType::Hint ? foundation::Sounds::TapOnHint : foundation::Sounds::ReturnMove);
}

void BoosterManager::OnGetReward(BoosterType type)
{
    GetBooster(type).IncrementByRewardedAds();
    OnBoosterCountUpdate.Raise(type);
}

void BoosterManager::SilentIncrementBoosterCount(BoosterType type, std::int32_t amount)
{
    GetBooster(type).Count().Increment(amount);
}

std::int32_t BoosterManager::StoredCount(BoosterType type)
{
    return GetBooster(type).Count().Value();
}

} // namespace game
