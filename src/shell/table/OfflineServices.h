#pragma once

#include "foundation/ads/INoAdsView.h"
#include "game/controller/IGameScreens.h"
#include "game/controller/IRecycleInterstitial.h"
#include "game/deals/LevelConfiguration.h"
#include "game/end/IWinServices.h"
#include "game/statistics/ICalendarWins.h"

namespace shell
{

/// What the table's later companions answer while the game plays on its own, without the publisher's
/// adverts, the backend or those companions themselves: no deal configuration (random deals), no calendar
/// days, no gift, no recycle interstitial and no no-ads view. Each companion that arrives takes its part over.
class OfflineServices final : public game::ILevelConfigSource,
                              public game::ICalendarWins,
                              public game::IDailyCalendar,
                              public game::IGiftCheck,
                              public game::IRecycleInterstitial,
                              public foundation::INoAdsView
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;

    [[nodiscard]] std::chrono::year_month FirstAvailableMonth() const override;
    [[nodiscard]] std::optional<int> CompletedDays(std::chrono::year_month month) const override;
    /// No daily deal starts without the calendar, so no day is ever won here.
    [[nodiscard]] bool IsDayCompleted(std::chrono::year_month_day day) override { return false; }
    int SetCompletedDay(std::chrono::year_month_day day) override { return 0; }

    void CheckForGift() override {}

    void ResetCounter() override {}
    void SetInterstitialPosition(const game::GameInfo& gameInfo) override {}
    /// No overlay view is there to tell the player that no video came.
    engine::Task<> ShowNoAdsViewAsync() override;
    void HideActiveView() override {}
};

} // namespace shell
