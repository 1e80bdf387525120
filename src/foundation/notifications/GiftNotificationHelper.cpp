/*
 * Composes the gift reminder from the count of completed deals and the localised texts, then
 * schedules it under the caller's id, first for one day from now and then daily. The count is
 * fixed when the reminder is scheduled, so repeats show the same number.
 */
#include "foundation/notifications/GiftNotificationHelper.h"

#include "foundation/localization/LocalizationExtensions.h"

#include <chrono>

#include <fmt/format.h>

namespace foundation {

namespace {

constexpr auto OneDay = std::chrono::duration_cast<engine::DateTime::Ticks>(std::chrono::days(1));

/// The body text names the number with "{0}"; every occurrence takes it.
std::string FillCount(std::string text, int count)
{
    const std::string number = std::to_string(count);
    // The search resumes after the inserted digits; 3 is the length of "{0}".
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

} // namespace

void GiftNotificationHelper::StartGiftNotifications(int id)
{
    const int remaining = MAX_GAME_COUNT - _gameStatistics.DealsCompleted();
    // Two completed deals leave 1, which takes its own body text.
    const auto key = remaining == 1 ? "notifications.gift.body_2" : "notifications.gift.body_1";
    const auto text = FillCount(Localize(_texts, key), remaining);
    const auto title = "\xF0\x9F\xA5\xBA " + Localize(_texts, "notifications.gift.title"); // the pleading face
    _localNotificationsManager.SendNotificationWithExplicitID(id, title, text, _clock.LocalNow() + OneDay, OneDay);
}

} // namespace foundation
