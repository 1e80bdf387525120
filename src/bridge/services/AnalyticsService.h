/*
 * Declares the analytics calls and the flags that choose which default parameters go with a
 * record. Flags are a scoped enum while the calls take a plain integer set, so the two operators
 * at the end are the way from one to the other.
 */
#pragma once

#include "bridge/api/InterOpAnalytics.h"
#include "bridge/services/BaseService.h"

#include <cstdint>

namespace bridge
{

/// Analytics records; the native side adds the default parameters named by the flags.
class AnalyticsService final : public BaseService<InterOpAnalytics>
{
public:
    // Each value is a separate bit, so a sum of flags stays unambiguous; a new flag needs the next
    // free power of two, 1024.
    enum class DefaultParameters : std::uint32_t
    {
        Source = 1,
        SourcePrevious = 2,
        TotalTime = 4,
        TotalGameTime = 8,
        GamesStarted = 16,
        GamesCompleted = 32,
        GamesWon = 64,
        SessionNumber = 128,
        DaysSinceInstall = 256,
        ActiveDaysCount = 512,
    };
    /// A set of the flags; 0 is none.
    using DefaultParameterSet = std::uint32_t;

    using BaseService::BaseService;

    void PopupOpened(const Text& popup, const AnyMap& parameters, DefaultParameterSet defaultParameters);
    void PopupOpened(const Text& popup, DefaultParameterSet defaultParameters);
    void ScreenOpened(const Text& screen, const AnyMap& parameters, DefaultParameterSet defaultParameters);
    void ScreenOpened(const Text& screen, DefaultParameterSet defaultParameters);
    void SendEvent(const Text& name, const AnyMap& parameters, DefaultParameterSet defaultParameters);
    void SendEvent(const Text& name, DefaultParameterSet defaultParameters);
    void UpdateUserProperties(const AnyMap& userProperties);
};

// Source | TotalTime gives 1 | 4 = 5. The result is an integer, so a third flag needs the unary
// plus: Source | TotalTime | +GamesWon is 69.
constexpr AnalyticsService::DefaultParameterSet operator|(AnalyticsService::DefaultParameters a,
                                                          AnalyticsService::DefaultParameters b)
{
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}

// Passes a single flag as a set, since a scoped enum does not convert to an integer by itself.
constexpr AnalyticsService::DefaultParameterSet operator+(AnalyticsService::DefaultParameters flag)
{
    return static_cast<std::uint32_t>(flag);
}

} // namespace bridge
