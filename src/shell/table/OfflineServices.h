#pragma once

#include "game/controller/IRecycleInterstitial.h"
#include "game/deals/LevelConfiguration.h"

namespace shell
{

/// What the table's later companions answer while the game plays on its own, without the publisher's
/// adverts, the backend or those companions themselves: no deal configuration (random deals) and no recycle
/// interstitial. Each companion that arrives takes its part over.
class OfflineServices final : public game::ILevelConfigSource, public game::IRecycleInterstitial
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;

    void ResetCounter() override {}
    void SetInterstitialPosition(const game::GameInfo& gameInfo) override {}
};

} // namespace shell
