#pragma once

#include "game/controller/IInterstitials.h"

namespace bridge
{
class AdsProvider;
}

namespace shell
{

/// The game's interstitials through the ads provider, which raises the ad-on-screen flag around each.
class AdsInterstitials final : public game::IInterstitials
{
public:
    explicit AdsInterstitials(bridge::AdsProvider& ads) : _ads(ads) {}

    engine::Task<bool> ShowInterstitialAsync(std::string placement) override;

private:
    bridge::AdsProvider& _ads;
};

} // namespace shell
