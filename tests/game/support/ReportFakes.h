/*
 * Records what the game's reporting code tells its receivers, so that a test can compare plain
 * strings, parameters and counts. Entries are appended in the order of the calls and the fakes
 * never clear them, so a check on a later phase must allow for the earlier entries. Each fake
 * keeps its own list, which means the order between, say, a session report and an analytics event
 * cannot be read from them. The customization fake records nothing and only answers fixed keys.
 */
#pragma once

#include "game/controller/IActiveCustomization.h"
#include "game/controller/IGameAnalytics.h"
#include "game/controller/IGameResults.h"
#include "game/controller/IGameSession.h"
#include "game/controller/INoMoreMovesWindow.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

/// The receivers of a deal's reports, recording what they are told.
struct RecordingAnalytics final : IGameAnalytics
{
    // One report with its name and parameters copied, so the entry stays valid after the caller's
    // strings are gone.
    struct Sent
    {
        std::string kind; // "screen", "popup" or "event"
        std::string name;
        AnalyticsParameters parameters;
        // The mask argument exactly as it was passed; it is not applied to the parameters.
        std::uint32_t defaults = 0;
    };

    void ScreenOpened(std::string_view screen, const AnalyticsParameters& parameters, std::uint32_t mask) override
    {
        sent.push_back({"screen", std::string(screen), parameters, mask});
    }
    void PopupOpened(std::string_view popup, const AnalyticsParameters& parameters, std::uint32_t mask) override
    {
        sent.push_back({"popup", std::string(popup), parameters, mask});
    }
    void SendEvent(std::string_view name, const AnalyticsParameters& parameters, std::uint32_t mask) override
    {
        sent.push_back({"event", std::string(name), parameters, mask});
    }
    /// Each report as its kind and name, "event Game_Deal_Started".
    [[nodiscard]] std::vector<std::string> Names() const
    {
        // Leaves out parameters and masks; a test that needs those reads `sent` itself.
        std::vector<std::string> names;
        for (const auto& report : sent)
            names.push_back(report.kind + " " + report.name);
        return names;
    }

    std::vector<Sent> sent;
};

struct RecordingSession final : IGameSession
{
    void ReportStart() override { reports.emplace_back("start"); }
    void ReportResume() override { reports.emplace_back("resume"); }
    void ReportPause() override { reports.emplace_back("pause"); }
    // The outcome is folded into the word: true is recorded as "won", false as "lost".
    void ReportComplete(bool hasWon) override { reports.emplace_back(hasWon ? "won" : "lost"); }
    std::vector<std::string> reports;
};

struct RecordingResults final : IGameResults
{
    void RegisterLevelsEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds completedAt,
                             bool isCompleted) override
    {
        // Deal 7 completed in 90 at 1000 seconds since the epoch reads "levels 7 90 1000 true".
        records.push_back(
            fmt::format("levels {} {} {} {}", dealId, time, completedAt.time_since_epoch().count(), isCompleted));
    }
    void RegisterDailyEvent(std::int32_t dealId, std::int32_t time, std::chrono::local_seconds, bool isCompleted,
                            std::string configId, std::string date) override
    {
        // The completion time is left out here, unlike in the levels line, so deal 7 in 90 with
        // config "a" and date "b" reads "daily 7 90 true a b".
        records.push_back(fmt::format("daily {} {} {} {} {}", dealId, time, isCompleted, configId, date));
    }
    std::vector<std::string> records;
};

struct FixedCustomization final : IActiveCustomization
{
    // Fixed keys keep the reports that include them the same from run to run.
    [[nodiscard]] std::string CardFaceKey() const override { return "Classic"; }
    [[nodiscard]] std::string CardBackKey() const override { return "Blue"; }
    [[nodiscard]] std::string BackgroundKey() const override { return "Felt"; }
};

struct RecordingNoMoreMovesWindow final : INoMoreMovesWindow
{
    // Keeps only the latest game and shows nothing by itself; `shown` counts the calls of Show
    // apart from it.
    void SetGameInfo(std::shared_ptr<GameInfo> info) override { given = std::move(info); }
    engine::Task<> Show() override
    {
        ++shown;
        co_return;
    }
    std::shared_ptr<GameInfo> given;
    int shown = 0;
};

} // namespace game::testing
