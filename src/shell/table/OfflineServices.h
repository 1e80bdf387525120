#pragma once

#include "foundation/ads/INoAdsView.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/audio/IAdsShowing.h"
#include "game/controller/IGameResults.h"
#include "game/controller/IGameScreens.h"
#include "game/controller/IInterstitials.h"
#include "game/controller/IRecycleInterstitial.h"
#include "game/deals/LevelConfiguration.h"
#include "game/end/IWinServices.h"
#include "game/statistics/ICalendarWins.h"

namespace shell
{

/// What the table's later companions answer while the game plays on its own, without the publisher's
/// adverts, the backend or those companions themselves: no deal configuration (random deals), no calendar
/// days, no gift, no adverts and no rewarded videos, and no result upload. Each companion that arrives
/// takes its part over.
class OfflineServices final : public game::ILevelConfigSource,
                              public game::ICalendarWins,
                              public game::IDailyCalendar,
                              public game::IGiftCheck,
                              public game::IInterstitials,
                              public game::IRecycleInterstitial,
                              public foundation::IAdsShowing,
                              public foundation::IRewardedAds,
                              public foundation::INoAdsView,
                              public game::IGameResults
{
public:
    engine::Task<std::optional<game::LevelConfiguration>> LoadDataPreferNew(double timeoutSeconds) override;

    [[nodiscard]] std::chrono::year_month FirstAvailableMonth() const override;
    [[nodiscard]] std::optional<int> CompletedDays(std::chrono::year_month month) const override;
    /// No daily deal starts without the calendar, so no day is ever won here.
    [[nodiscard]] bool IsDayCompleted(std::chrono::year_month_day day) override { return false; }
    int SetCompletedDay(std::chrono::year_month_day day) override { return 0; }

    void CheckForGift() override {}

    engine::Task<bool> ShowInterstitialAsync(std::string placement) override;
    void ResetCounter() override {}
    void SetInterstitialPosition(const game::GameInfo& gameInfo) override {}
    [[nodiscard]] bool AdsShowing() const override { return false; }
    engine::Event<bool>& AdsShowingChanged() override { return _adsShowingChanged; }
    /// No video is ever shown.
    engine::Task<foundation::RewardedVideoResult> ShowRewardedAsync(std::string placement) override;
    engine::Task<> ShowNoAdsViewAsync() override;
    void HideActiveView() override {}

    void RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                             bool isCompleted) override
    {
    }
    void RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                            bool isCompleted, std::string configId, std::string date) override
    {
    }

private:
    engine::Event<bool> _adsShowingChanged;
};

} // namespace shell
