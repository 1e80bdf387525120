/*
 * Passes the game's reports on to the plug-in facade. Screen, popup and event reports go to its
 * analytics service, with the name copied from a string view into a string and the parameters
 * converted by ToAnyMap. Session reports go to its game service unchanged. Nothing is stored or
 * queued here, so reports reach the facade in the order the game makes them.
 */
#include "shell/table/BridgeGameReports.h"

#include "bridge/services/Facade.h"

namespace shell
{

bridge::AnyMap BridgeGameReports::ToAnyMap(const game::AnalyticsParameters& parameters)
{
    bridge::AnyMap map;
    // std::visit instantiates the lambda for every type the parameter's variant can hold, so a
    // type added to the variant must also be convertible to bridge::Json. With no parameters the
    // map stays empty.
    for (const auto& parameter : parameters)
        map[parameter.first] = std::visit([](const auto& value) { return bridge::Json(value); }, parameter.second);
    return map;
}

void BridgeGameReports::ScreenOpened(std::string_view screen, const game::AnalyticsParameters& parameters,
                                     std::uint32_t defaultParameters)
{
    _bridge.Analytics().ScreenOpened(std::string(screen), ToAnyMap(parameters), defaultParameters);
}

void BridgeGameReports::PopupOpened(std::string_view popup, const game::AnalyticsParameters& parameters,
                                    std::uint32_t defaultParameters)
{
    _bridge.Analytics().PopupOpened(std::string(popup), ToAnyMap(parameters), defaultParameters);
}

void BridgeGameReports::SendEvent(std::string_view name, const game::AnalyticsParameters& parameters,
                                  std::uint32_t defaultParameters)
{
    _bridge.Analytics().SendEvent(std::string(name), ToAnyMap(parameters), defaultParameters);
}

void BridgeGameReports::ReportStart()
{
    _bridge.Game().ReportStart();
}

void BridgeGameReports::ReportResume()
{
    _bridge.Game().ReportResume();
}

void BridgeGameReports::ReportPause()
{
    _bridge.Game().ReportPause();
}

void BridgeGameReports::ReportComplete(bool hasWon)
{
    _bridge.Game().ReportComplete(hasWon);
}

} // namespace shell
