#pragma once

#include "game/boosters/IBoosterUsage.h"
#include "game/controller/IBoosterViews.h"
#include "game/controller/IGameScreens.h"
#include "game/controller/IRecycleInterstitial.h"
#include "game/deals/LevelConfiguration.h"
#include "game/end/IWinServices.h"
#include "game/statistics/ICalendarWins.h"

namespace shell
{

/// What the table's later companions answer while the game plays on its own, without the publisher's
/// adverts, the backend or those companions themselves: no deal configuration (random deals), unlimited
/// boosters and no booster buttons, no calendar days, no recycle interstitial and no tutorial. Each
/// companion that arrives takes its part over.
class OfflineServices final : public game::ILevelConfigSource,
                              public game::IBoosterUsage,
                              public game::IBoosterViews,
                              public game::ICalendarWins,
                              public game::IDailyCalendar,
                              public game::IRecycleInterstitial,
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

    [[nodiscard]] std::chrono::year_month FirstAvailableMonth() const override;
    [[nodiscard]] std::optional<int> CompletedDays(std::chrono::year_month month) const override;
    /// No daily deal starts without the calendar, so no day is ever won here.
    [[nodiscard]] bool IsDayCompleted(std::chrono::year_month_day day) override { return false; }
    int SetCompletedDay(std::chrono::year_month_day day) override { return 0; }

    void ResetCounter() override {}
    void SetInterstitialPosition(const game::GameInfo& gameInfo) override {}

    [[nodiscard]] foundation::ViewType OpenedFrom(const game::GameInfo& gameInfo) const override;
    void AfterLeaving(const game::GameInfo& gameInfo) override {}
    [[nodiscard]] bool HasTutorialData(const game::GameInfo& gameInfo) const override { return false; }

private:
    engine::Event<game::BoosterType> _boosterUsed;
};

} // namespace shell
