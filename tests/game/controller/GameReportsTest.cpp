/*
 * Checks what GameReports sends to analytics, the session reporter and the results store when a
 * game starts, continues, is won or gets stuck. Each test builds a game record, calls the reports
 * directly and reads the recording fakes. For an ended game RegisterCompleteEvents comes first and
 * ReportGameComplete second; a flag on the record keeps the end from being reported twice. Only
 * the popup test needs the frame loop, since the popup waits a frame before it shows.
 */
#include "game/controller/GameReports.h"

#include "game/boosters/IBoosterUsage.h"
#include "game/model/GameInfo.h"
#include "game/statistics/GameStatistics.h"
#include "game/statistics/ICalendarWins.h"
#include "game/support/ReportFakes.h"
#include "support/FakeServices.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game
{
namespace
{

using testing::FixedCustomization;
using testing::RecordingAnalytics;
using testing::RecordingNoMoreMovesWindow;
using testing::RecordingResults;
using testing::RecordingSession;

// Supplies the booster event that the statistics need, with the same stored count for every type;
// no test here raises the event.
struct NoBoosters final : IBoosterUsage
{
    engine::Event<BoosterType>& OnBoosterUsed() override { return used; }
    std::int32_t StoredCount(BoosterType) override { return -1; }
    engine::Event<BoosterType> used;
};

// Pins the first month to March 2026, the month of the date expected below, and gives no number of
// completed days for any month.
struct NoCalendar final : ICalendarWins
{
    std::chrono::year_month FirstAvailableMonth() const override { return std::chrono::year(2026) / 3; }
    std::optional<int> CompletedDays(std::chrono::year_month) override { return std::nullopt; }
};

// The members are built in the order they are declared. The statistics take the preferences,
// boosters, calendar and clock above them, and the reports take nearly everything, so the reports
// must stay last. The constructor body runs after all of them, which makes the statistics ready
// before a test begins.
class GameReportsTest : public ::testing::Test
{
protected:
    GameReportsTest() { statistics.Initialize(); }

    std::shared_ptr<GameInfo> Game(GameSource source, std::int32_t seed)
    {
        return std::make_shared<GameInfo>(GameMode::Classic, source, seed, "");
    }
    [[nodiscard]] std::vector<std::string> Names() const { return analytics.Names(); }

    support::FrameLoop loop;
    support::ManualClock clock;
    support::MemoryPreferences preferences;
    NoBoosters boosters;
    NoCalendar calendar;
    GameStatistics statistics{preferences, boosters, calendar, clock};
    RecordingAnalytics analytics;
    RecordingSession session;
    RecordingResults results;
    FixedCustomization customization;
    RecordingNoMoreMovesWindow window;
    GameReports reports{{analytics, session, results, statistics, customization, clock, loop.tasks, window}};
};

TEST_F(GameReportsTest, AStartIsReportedAsAScreenAnEventAndASessionStart)
{
    auto game = Game(GameSource::winning, 77);
    // The counter is raised by hand first: the report only reads it, and Deals_Started would not
    // be 1 otherwise.
    statistics.IncrementDealsStartedCounter(*game);
    reports.ReportGameStart(*game);
    EXPECT_EQ(Names(), (std::vector<std::string>{"screen Game", "event Game_Deal_Started"}));
    EXPECT_EQ(analytics.sent[0].defaults, 0u);
    EXPECT_EQ(analytics.sent[1].defaults, 1u);
    // The map is compared as a whole, so an added or missing parameter fails too. The types matter
    // as well: Game_ID is the text "77" although the seed is a number.
    const AnalyticsParameters expected{{"Game_Mode", "Winning"}, {"Game_ID", "77"},     {"Is_Continued", false},
                                       {"Deals_Started", 1},     {"RV_Game", false},    {"Card_Face", "Classic"},
                                       {"Card_Back", "Blue"},    {"Background", "Felt"}};
    EXPECT_EQ(analytics.sent[1].parameters, expected);
    EXPECT_EQ(session.reports, std::vector<std::string>{"start"});
}

TEST_F(GameReportsTest, AContinueResumesUnlessItsEndWasReported)
{
    auto game = Game(GameSource::random, 3);
    game->gameStartType = GameStartType::Continue;
    reports.ReportGameStart(*game);
    // With its end already reported, the same continued game still sends its start event but must
    // not resume the session, so two calls leave one "resume".
    game->isFinishEventSent = true;
    reports.ReportGameStart(*game);
    EXPECT_EQ(std::get<bool>(analytics.sent.back().parameters.at("Is_Continued")), true);
    EXPECT_EQ(session.reports, std::vector<std::string>{"resume"});
}

// The tutorial goes through the same three calls as a normal game. Its finish event names it
// "Tutorial" instead of giving its seed, while the session and the results stay empty.
TEST_F(GameReportsTest, ATutorialSendsItsEventsButNoSessionReportAndNoResult)
{
    auto game = Game(GameSource::tutorial, -1);
    reports.ReportGameStart(*game);
    reports.RegisterCompleteEvents(*game, true);
    reports.ReportGameComplete(*game);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"screen Game", "event Game_Deal_Started", "event Game_Deal_Finished"}));
    EXPECT_EQ(std::get<std::string>(analytics.sent.back().parameters.at("Game_ID")), "Tutorial");
    EXPECT_TRUE(session.reports.empty());
    EXPECT_TRUE(results.records.empty());
}

TEST_F(GameReportsTest, AWinRegistersItsResultThenReportsItsEndOnce)
{
    auto game = Game(GameSource::random, 12);
    game->time = 95;
    game->deckShuffles = 2;
    reports.RegisterCompleteEvents(*game, true);
    const auto parameters = reports.ReportGameComplete(*game);
    // The second pair of calls repeats the first on the same record and must add nothing, which
    // the one-entry lists below confirm.
    reports.RegisterCompleteEvents(*game, true);
    reports.ReportGameComplete(*game);

    // The time at which the manual clock is expected to stand, 28 March 2026 at 09:00 local time.
    // The result stores it as seconds, after the seed 12 and the play time 95.
    const std::chrono::local_seconds now =
        std::chrono::local_days(std::chrono::year(2026) / 3 / 28) + std::chrono::hours(9);
    EXPECT_EQ(results.records,
              std::vector<std::string>{fmt::format("levels 12 95 {} true", now.time_since_epoch().count())});
    EXPECT_EQ(session.reports, std::vector<std::string>{"won"});
    ASSERT_EQ(Names(), std::vector<std::string>{"event Game_Deal_Finished"});
    const auto& finish = analytics.sent.back().parameters;
    EXPECT_EQ(std::get<std::string>(finish.at("Game_Result")), "Victory");
    EXPECT_EQ(std::get<std::int32_t>(finish.at("Deck_Shuffles")), 2);
    EXPECT_EQ(std::get<std::int32_t>(parameters.at("Spent_Time")), 95);
    EXPECT_FALSE(parameters.contains("Game_Result")); // the win window gets the deal's own parameters
    EXPECT_TRUE(game->isFinishEventSent);
}

// Being stuck ends the game as a defeat. The win registered afterwards finds that end already
// reported, so the result, the session report and the event count stay as the popup left them.
TEST_F(GameReportsTest, AStuckDailyGameIsOneLostResultAndALaterWinAddsNone)
{
    auto game = Game(GameSource::daily, 20260328);
    game->dailyData = {"d-17", "2026-03-28", 20260328};
    auto popup = reports.ShowNoMoreMovesPopup(game);
    EXPECT_EQ(window.shown, 0); // a frame passes first
    loop.Frame();
    ASSERT_TRUE(popup.IsDone());
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(window.given, game);
    EXPECT_EQ(Names(), (std::vector<std::string>{"popup NoMoreMoves", "event Game_Deal_Finished"}));
    EXPECT_EQ(std::get<std::string>(analytics.sent.back().parameters.at("Game_Result")), "Defeat");

    reports.RegisterCompleteEvents(*game, true);
    reports.ReportGameComplete(*game);
    // The entry holds the date seed, a play time of 0, false for the loss, and then the id and
    // date text from dailyData.
    EXPECT_EQ(results.records, std::vector<std::string>{"daily 20260328 0 false d-17 2026-03-28"});
    EXPECT_EQ(session.reports, std::vector<std::string>{"lost"});
    EXPECT_EQ(analytics.sent.size(), 2u);
}

} // namespace
} // namespace game
