#pragma once

#include "game/deals/LevelConfiguration.h"

namespace shell
{

/// What the table's deal supply answers while the game plays on its own, without the backend: no deal
/// configuration, so the deals are random.
class OfflineServices final : public game::ILevelConfigSource
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;
};

} // namespace shell
