#pragma once

#include "engine/core/DateTime.h"

#include <optional>

namespace foundation {

/// The local date of the last press of Play on the calendar while it showed the current month ("daily-push");
/// the calendar implements it. Nothing when Play was never pressed there.
class IDailyPush
{
public:
    virtual ~IDailyPush() = default;
    [[nodiscard]] virtual std::optional<engine::DateTime> DailyPush() = 0;
};

} // namespace foundation
