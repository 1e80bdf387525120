/*
 * Forwards each analytics record to the native interface unchanged. Popups, screens and events
 * come in two forms, with and without parameters, and both end in the same native call; the
 * default-parameter flags travel as a plain integer.
 */
#include "bridge/services/AnalyticsService.h"

namespace bridge
{

void AnalyticsService::PopupOpened(const Text& popup, const AnyMap& parameters, DefaultParameterSet defaultParameters)
{
    InterOp->PopupOpened(popup, parameters, defaultParameters);
}

void AnalyticsService::PopupOpened(const Text& popup, DefaultParameterSet defaultParameters)
{
    // The form without parameters sends nullopt, which stays distinct from the empty map a caller
    // may pass to the other overload.
    InterOp->PopupOpened(popup, std::nullopt, defaultParameters);
}

void AnalyticsService::ScreenOpened(const Text& screen, const AnyMap& parameters, DefaultParameterSet defaultParameters)
{
    InterOp->ScreenOpened(screen, parameters, defaultParameters);
}

void AnalyticsService::ScreenOpened(const Text& screen, DefaultParameterSet defaultParameters)
{
    InterOp->ScreenOpened(screen, std::nullopt, defaultParameters);
}

void AnalyticsService::SendEvent(const Text& name, const AnyMap& parameters, DefaultParameterSet defaultParameters)
{
    InterOp->SendEvent(name, parameters, defaultParameters);
}

void AnalyticsService::SendEvent(const Text& name, DefaultParameterSet defaultParameters)
{
    InterOp->SendEvent(name, std::nullopt, defaultParameters);
}

void AnalyticsService::UpdateUserProperties(const AnyMap& userProperties)
{
    InterOp->UpdateUserProperties(userProperties);
}

} // namespace bridge
