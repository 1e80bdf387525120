/*
 * One object answers the analytics, session and pause-report interfaces, so the table can hand it
 * over wherever one of them is asked for. ToAnyMap is static and public because the win window's
 * opening parameters need the same conversion without a report being sent.
 */
#pragma once

#include "bridge/core/Record.h"
#include "game/controller/IGameAnalytics.h"
#include "game/controller/IGameScreens.h"
#include "game/controller/IGameSession.h"

namespace bridge
{
class Facade;
}

namespace shell
{

/// The game's analytics and play-time reports, handed to the publisher's plug-in.
class BridgeGameReports final : public game::IGameAnalytics, public game::IGameSession, public game::IGamePauseReport
{
public:
    // Keeps a reference, so the facade must outlive this object.
    explicit BridgeGameReports(bridge::Facade& bridge) : _bridge(bridge) {}

    void ScreenOpened(std::string_view screen, const game::AnalyticsParameters& parameters,
                      std::uint32_t defaultParameters) override;
    void PopupOpened(std::string_view popup, const game::AnalyticsParameters& parameters,
                     std::uint32_t defaultParameters) override;
    void SendEvent(std::string_view name, const game::AnalyticsParameters& parameters,
                   std::uint32_t defaultParameters) override;

    void ReportStart() override;
    void ReportResume() override;
    void ReportPause() override;
    void ReportComplete(bool hasWon) override;
    // The deal is not used: both overloads end in the same plain pause report.
    void ReportPause(const game::GameInfo& gameInfo) override { ReportPause(); }

    /// The parameters as the plug-in takes them.
    [[nodiscard]] static bridge::AnyMap ToAnyMap(const game::AnalyticsParameters& parameters);

private:
    bridge::Facade& _bridge;
};

} // namespace shell
