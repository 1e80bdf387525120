/*
 * Passes the game's request to the ads provider and reduces its result to whether the advert was
 * shown.
 */
#include "shell/ads/AdsInterstitials.h"

#include "bridge/ads/AdsProvider.h"

namespace shell
{

engine::Task<bool> AdsInterstitials::ShowInterstitialAsync(std::string placement)
{
    const auto result = co_await _ads.ShowInterstitialAsync(std::move(placement));
    co_return result.WasShown;
}

} // namespace shell
