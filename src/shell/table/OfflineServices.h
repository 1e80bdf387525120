#pragma once

#include "game/controller/IRecycleInterstitial.h"
#include "game/deals/LevelConfiguration.h"
#include "game/end/IWinServices.h"

namespace shell
{

/// What the table's later companions answer while the game plays on its own, without the publisher's
/// adverts, the backend or those companions themselves: no deal configuration (random deals), no gift and
/// no recycle interstitial. Each companion that arrives takes its part over.
class OfflineServices final : public game::ILevelConfigSource,
                              public game::IGiftCheck,
                              public game::IRecycleInterstitial
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;

    void CheckForGift() override {}

    void ResetCounter() override {}
    void SetInterstitialPosition(const game::GameInfo& gameInfo) override {}
};

} // namespace shell
