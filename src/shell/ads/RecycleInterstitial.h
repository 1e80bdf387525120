#pragma once

#include "bridge/ads/ShuffleInterstitialTrigger.h"
#include "game/controller/IRecycleInterstitial.h"

namespace shell
{

/// The stock-recycle interstitial as the game controller drives it, on the running game's placement.
class RecycleInterstitial final : public game::IRecycleInterstitial
{
public:
    explicit RecycleInterstitial(bridge::ShuffleInterstitialTrigger::Needs needs) : _trigger(needs) {}

    [[nodiscard]] bridge::ShuffleInterstitialTrigger& Trigger() { return _trigger; }

    void ResetCounter() override { _trigger.ResetCounter(); }
    void SetInterstitialPosition(const game::GameInfo& gameInfo) override;

private:
    bridge::ShuffleInterstitialTrigger _trigger;
};

} // namespace shell
