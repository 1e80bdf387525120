#pragma once

#include "foundation/notifications/IDailyPush.h"
#include "foundation/prefs/PrefsDateTime.h"

namespace shell
{

/// "daily-push": the day on which Play was last pressed on the calendar's current month, for the daily reminder.
class DailyPushDate final : public foundation::IDailyPush
{
public:
    DailyPushDate(engine::IPreferences& preferences, const engine::IClock& clock)
        : value(preferences, clock, "daily-push", engine::DateTime())
    {
    }

    [[nodiscard]] std::optional<engine::DateTime> DailyPush() override
    {
        return value.Exists() ? std::optional(value.Value()) : std::nullopt;
    }

    foundation::PrefsDateTime value;
};

} // namespace shell
