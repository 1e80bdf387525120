/*
 * Turns the running game's source into a placement under the shuffle prefix and hands it to the
 * recycle trigger.
 */
#include "shell/ads/RecycleInterstitial.h"

#include "game/model/GameInfoAnalyticExtensions.h"

namespace shell
{

void RecycleInterstitial::SetInterstitialPosition(const game::GameInfo& gameInfo)
{
    _trigger.SetInterstitialPosition(game::GameInfoAdsExtensions::GameSourcePosition(
        gameInfo, bridge::ShuffleInterstitialTrigger::SHUFFLE_POSITION_PREFIX));
}

} // namespace shell
