#pragma once

#include "engine/resources/Localization.h"
#include "engine/services/IClock.h"
#include "foundation/notifications/ICompletedDeals.h"
#include "foundation/notifications/LocalNotificationsManager.h"

namespace foundation {

/// The gift reminder: how many deals are still missing for the win-screen gift, a day after leaving.
class GiftNotificationHelper
{
public:
    static constexpr int MAX_GAME_COUNT = 3;

    GiftNotificationHelper(ICompletedDeals& gameStatistics, LocalNotificationsManager& notifications,
                           const engine::Localization& texts, const engine::IClock& clock)
        : _gameStatistics(gameStatistics), _localNotificationsManager(notifications), _texts(texts), _clock(clock)
    {
    }

    /// The gift comes with the third completed deal.
    [[nodiscard]] bool GiftClaimed() { return _gameStatistics.DealsCompleted() > MAX_GAME_COUNT - 1; }
    /// Due a day from now, then every day.
    void StartGiftNotifications(int id);

private:
    ICompletedDeals& _gameStatistics;
    LocalNotificationsManager& _localNotificationsManager;
    const engine::Localization& _texts;
    const engine::IClock& _clock;
};

} // namespace foundation
