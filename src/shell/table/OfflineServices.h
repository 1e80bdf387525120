#pragma once

#include "game/boosters/IBoosterUsage.h"
#include "game/controller/IBoosterViews.h"
#include "game/controller/IGameScreens.h"
#include "game/deals/LevelConfiguration.h"
#include "game/end/IWinServices.h"

namespace shell
{

/// What the table's later companions answer while the game plays without the backend or those companions
/// themselves: no deal configuration (random deals), unlimited boosters and no booster buttons, no gift and no
/// tutorial. Each companion that arrives takes its part over.
class OfflineServices final : public game::ILevelConfigSource,
                              public game::IBoosterUsage,
                              public game::IBoosterViews,
                              public game::IGiftCheck,
                              public game::ITutorialExit
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;

    [[nodiscard]] engine::Event<game::BoosterType>& OnBoosterUsed() override { return _boosterUsed; }
    /// Unlimited, as the booster stock reads before any is bought.
    [[nodiscard]] std::int32_t StoredCount(game::BoosterType type) override { return -1; }
    void StopPhantomAnimation() override {}
    void UpdateAllViews() override {}
    void Dispose() override {}

    void CheckForGift() override {}

    [[nodiscard]] foundation::ViewType OpenedFrom(const game::GameInfo& gameInfo) const override;
    void AfterLeaving(const game::GameInfo& gameInfo) override {}
    [[nodiscard]] bool HasTutorialData(const game::GameInfo& gameInfo) const override { return false; }

private:
    engine::Event<game::BoosterType> _boosterUsed;
};

} // namespace shell
