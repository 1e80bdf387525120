#pragma once

#include "game/deals/LevelConfiguration.h"
#include "game/end/IWinServices.h"

namespace shell
{

/// What the table's later companions answer while the game plays on its own, without the backend or those
/// companions themselves: no deal configuration (random deals) and no gift. Each companion that arrives takes
/// its part over.
class OfflineServices final : public game::ILevelConfigSource, public game::IGiftCheck
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;

    void CheckForGift() override {}
};

} // namespace shell
