/*
 * Assembles the advert parts that belong to one table from the run-wide services and the table's
 * own managers. Construction only connects them; Initialize starts them and needs the stock's
 * reset event, so it has to wait until the stock exists.
 */
#include "shell/ads/TableAds.h"

#include "bridge/ads/AdsProvider.h"
#include "bridge/services/Facade.h"
#include "game/statistics/GameStatistics.h"
#include "shell/customization/CustomizationItem.h"

namespace shell
{

TableAds::TableAds(Needs needs)
    : _needs(needs),
      _recycle({needs.services.adsService, needs.services.ads, needs.services.remote, needs.services.time,
                needs.services.tasks}),
      _screens(needs.views, needs.windows, needs.games),
      _banner(_screens, needs.services.nativeViews, needs.services.adsService),
      _userProperties(PropertySources(needs), needs.bridge.Analytics())
{
}

void TableAds::Initialize(engine::Event<>& deckReset)
{
    _recycle.Trigger().Initialize(deckReset, _needs.input, _needs.services.nativeViews);
    _banner.Initialize();
    _userProperties.Initialize();
    // Evaluated once by hand, since the screens already up may raise no further change to set it
    // off.
    _banner.UpdateBannerState();
}

/// The customizations won by video are counted as the customization manager reports each one.
bridge::CustomUserPropertiesManager::Sources TableAds::PropertySources(const Needs& needs)
{
    auto& s = needs.statistics;
    return {{&s.DealsStartedCounter, &s.DealsCompletedCounter, &s.DealsWinningStartedCounter,
             &s.DealsWinningCompletedCounter, &s.HintsUsedCounter, &s.UndoUsedCounter, &s.BronzeTrophyCounter,
             &s.SilverTrophyCounter, &s.GoldTrophyCounter},
            needs.music,
            s.CustomizationAcquireCounter,
            [&acquired = needs.itemAcquired](std::function<void()> counted) {
                // Drops the item, as only the count matters. The capture refers to the event
                // itself and not to the needs parameter, which may be gone when this runs.
                return acquired.Subscribe([counted = std::move(counted)](CustomizationItem&) { counted(); });
            }};
}

} // namespace shell
